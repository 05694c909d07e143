// The first-launch tutorial component of each game, under the game's own
// class, field and handler names. A game scene adds its class, builds its
// panel (TutorialPanel.h) and binds its help button to the open handler:
//
//   auto* tut = controller->AddComponent<MSTutorial>();
//   BuildTutorialPanel(tut, {"HOW TO PLAY", {"Tap a square to open it...", "..."}});
//   BuildTutorialOpenButton(tut, topBar, {1, 1}, {-40, -40}, 110);
#pragma once

#include "engine/core/GameObject.h"
#include "kit/FirstLaunchTutorial.h"

namespace tovani {

using TutorialPanelRef = engine::Ref<engine::GameObject>;

class ScrambleTutorial : public FirstLaunchTutorial {
  public:
    TutorialPanelRef TutorialScramble;
    ScrambleTutorial() : FirstLaunchTutorial(tutorials::kScramble) {}
    TutorialPanelRef& PanelField() override { return TutorialScramble; }
    void OpenSlidingtutorial() { Open(); }
    void CloseSlidingtutorial() { Close(); }
};

class MSTutorial : public FirstLaunchTutorial {
  public:
    TutorialPanelRef MStutorial;
    MSTutorial() : FirstLaunchTutorial(tutorials::kMinesweeper) {}
    TutorialPanelRef& PanelField() override { return MStutorial; }
    void OpenMStutorial() { Open(); }
    void CloseMStutorial() { Close(); }
};

class SudokuTutorial : public FirstLaunchTutorial {
  public:
    TutorialPanelRef Sudokututorial;
    TutorialPanelRef ZoomImageSoduku;  // the enlarged help picture
    SudokuTutorial() : FirstLaunchTutorial(tutorials::kSudoku) {}
    TutorialPanelRef& PanelField() override { return Sudokututorial; }
    void OpenSudokututorial() { Open(); }
    void CloseSudokututorial() { Close(); }
    void OpenZoomHelpImage() {
        if (ZoomImageSoduku) ZoomImageSoduku->SetActive(true);
    }
    void CloseZoomHelpImage() {
        if (ZoomImageSoduku) ZoomImageSoduku->SetActive(false);
    }
};

class Tutorial2048Classic : public FirstLaunchTutorial {
  public:
    TutorialPanelRef Classic2048Tutorial;
    Tutorial2048Classic() : FirstLaunchTutorial(tutorials::kClassic2048) {}
    TutorialPanelRef& PanelField() override { return Classic2048Tutorial; }
    void OpenSlidingtutorial() { Open(); }
    void CloseSlidingtutorial() { Close(); }
};

// Game time stands still while this panel is up, from the first frame.
class Tutorial2048Falling : public FirstLaunchTutorial {
  public:
    TutorialPanelRef Falling048Tutorial;
    Tutorial2048Falling() : FirstLaunchTutorial(tutorials::kFalling2048) {}
    TutorialPanelRef& PanelField() override { return Falling048Tutorial; }
    void OpenSlidingtutorial() { Open(); }
    void CloseSlidingtutorial() { Close(); }

  protected:
    void OnPanelShown() override;
    void OnPanelClosed() override;
};

class BlockTutorial : public FirstLaunchTutorial {
  public:
    TutorialPanelRef BlocksTutorial;
    BlockTutorial() : FirstLaunchTutorial(tutorials::kColorBlocks) {}
    TutorialPanelRef& PanelField() override { return BlocksTutorial; }
    void OpenSlidingtutorial() { Open(); }
    void CloseSlidingtutorial() { Close(); }
};

class WordSearchTutorial : public FirstLaunchTutorial {
  public:
    TutorialPanelRef WordSearchtutorial;
    WordSearchTutorial() : FirstLaunchTutorial(tutorials::kWordSearch) {}
    TutorialPanelRef& PanelField() override { return WordSearchtutorial; }
    void OpenWordSearchtutorial() { Open(); }
    void CloseWordSearchtutorial() { Close(); }
};

class memoryTutorial : public FirstLaunchTutorial {
  public:
    TutorialPanelRef Memorytutorial;
    memoryTutorial() : FirstLaunchTutorial(tutorials::kMemory) {}
    TutorialPanelRef& PanelField() override { return Memorytutorial; }
    void OpenMemorytutorial() { Open(); }
    void CloseMemorytutorial() { Close(); }
};

class SlidingPuzzleTutorial : public FirstLaunchTutorial {
  public:
    TutorialPanelRef Slidingtutorial;
    SlidingPuzzleTutorial() : FirstLaunchTutorial(tutorials::kSliding) {}
    TutorialPanelRef& PanelField() override { return Slidingtutorial; }
    void OpenSlidingtutorial() { Open(); }
    void CloseSlidingtutorial() { Close(); }
};

// The game's start board `BoardStartPiece` is hidden while the panel is up.
// With the key already set only the panel is hidden at creation, and the
// board stays as the scene designed it.
class HangTutorial : public FirstLaunchTutorial {
  public:
    TutorialPanelRef HangMantutorial;
    TutorialPanelRef BoardStartPiece;
    HangTutorial() : FirstLaunchTutorial(tutorials::kHangman) {}
    TutorialPanelRef& PanelField() override { return HangMantutorial; }
    void OpenHangMantutorial() { Open(); }
    void CloseHangMantutorial() { Close(); }

  protected:
    void OnPanelShown() override {
        if (BoardStartPiece) BoardStartPiece->SetActive(false);
    }
    void OnPanelClosed() override {
        if (BoardStartPiece) BoardStartPiece->SetActive(true);
    }
};

class DotsTutorial : public FirstLaunchTutorial {
  public:
    TutorialPanelRef Dotstutorial;
    DotsTutorial() : FirstLaunchTutorial(tutorials::kEnergyLink) {}
    TutorialPanelRef& PanelField() override { return Dotstutorial; }
    void OpenDotstutorial() { Open(); }
    void CloseDotstutorial() { Close(); }
};

class BrainTutorial : public FirstLaunchTutorial {
  public:
    TutorialPanelRef BrainTraintutorial;
    BrainTutorial() : FirstLaunchTutorial(tutorials::kTileRecall) {}
    TutorialPanelRef& PanelField() override { return BrainTraintutorial; }
    void OpenBrainTraintutorial() { Open(); }
    void CloseBrainTraintutorial() { Close(); }
};

}  // namespace tovani
