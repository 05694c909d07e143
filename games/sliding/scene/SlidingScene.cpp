/*
 * Builds the sliding puzzle scene and supplies its pictures. The level list is parsed into sizes
 * and picture names. Each level to be shown then gets a usable texture, or a painted one when its
 * picture can't serve. The scene builder creates the controller first, loads the puzzles into it,
 * then lays out the canvas from the top bar down to the panels, binding each control to a
 * controller method and handing back the widgets the controller updates while playing. The
 * decode-ahead path reads the same saved level as the builder, so the picture prepared first
 * belongs to the level that will open.
 */
#include "games/sliding/scene/SlidingScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/backend/sdl/Png.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/sliding/Game.h"
#include "games/sliding/rules/LevelList.h"
#include "games/sliding/scene/SlidingKeys.h"
#include "games/sliding/scene/SlidingPalette.h"
#include "kit/BarStat.h"
#include "kit/Chrome.h"
#include "kit/ConfirmPanel.h"
#include "kit/GameHelp.h"
#include "kit/GameSceneFrame.h"
#include "kit/KeyCursor.h"
#include "kit/LevelBestTimes.h"
#include "kit/PictureStore.h"
#include "kit/PrefsStore.h"
#include "kit/SoundManagerMS.h"
#include "kit/Stored.h"
#include "kit/TutorialPanel.h"
#include "kit/Tutorials.h"

namespace sliding {

using namespace engine;
namespace kit = tovani::kit;

namespace {

// Distances from the canvas top. The board covers 420 to 1420, which leaves 40 below the 380 high
// top bar and 40 above the best times at 1460, so a change to one of these has to be carried into
// the others.
constexpr float kBoardTop = 420;
constexpr float kBoardSide = 1000;
constexpr float kBestTop = 1460;

// The size comes from the loaded list, which holds one for every level even where the picture was
// left out. A list with fewer than four levels falls back to the built-in size, so d must be a
// valid index into kLevelSizes.
std::string LevelLabel(int d, const std::vector<puzzle>& puzzles) {
    const int n = d < static_cast<int>(puzzles.size()) ? puzzles[d].size : kLevelSizes[d];
    return kit::DifficultyLabel(d, n, n);
}

// Hue is counted in turns and wraps: 1.25 becomes 0.25, then 1.5 after scaling, which is sector 1
// with f = 0.5. A tiny negative hue can round up to a full 6, and the % 6 brings that back to
// sector 0. Only v is clamped; s is expected to lie in 0 to 1.
Color Hsv(float h, float s, float v) {
    v = std::clamp(v, 0.f, 1.f);
    h = (h - std::floor(h)) * 6;
    const int i = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

}  // namespace

std::shared_ptr<Texture> PaintedPicture(int side) {
    // Hue turns around the middle, brightness falls towards the edges, rings
    // and a checker of soft squares: every part looks different.
    auto tex = std::make_shared<Texture>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Sampling at pixel centres keeps u and v strictly between -0.5 and 0.5, symmetric
            // about the middle.
            const float u = (x + 0.5f) / side - 0.5f, v = (y + 0.5f) / side - 0.5f;
            // atan2 gives -pi to pi, so dividing by a full turn and adding 0.5 maps the angle onto
            // 0 to 1.
            const float hue = std::atan2(v, u) / 6.2831853f + 0.5f;
            const float r = std::sqrt(u * u + v * v);
            // r reaches about 0.707 in the corners, so there is a dark ring at each tenth of r,
            // covering the first 12% of that step.
            const float ring = std::fmod(r * 10, 1.f) < 0.12f ? 0.25f : 0;
            // Multiplying by 8 before the integer division gives the square's index, 0 to 7; x /
            // side alone would be 0 everywhere. With a side of 512, x = 64 starts square 1.
            const bool check = ((x * 8 / side) + (y * 8 / side)) % 2 == 0;
            // Even in a corner, with ring and check both dark, the brightness stays near 0.2 (0.95
            // - 0.42 - 0.25 - 0.08), so no part turns black and loses its hue.
            Color c = Hsv(hue, 0.65f, 0.95f - 0.6f * r - ring - (check ? 0.08f : 0));
            tex->SetPixel(x, y, c);
        }
    }
    tex->Apply();
    return tex;
}

// Returns one entry per level, in list order. With pictureOf set, only that level gets an image
// and the others carry a null one; without it every level gets an image.
std::vector<puzzle> LoadPuzzles(const char* listName, std::optional<int> pictureOf) {
    std::vector<puzzle> out;
    const std::optional<std::string> text = Resources::LoadText(listName);
    LevelList list;
    if (!text) {
        Log::Error(std::string("[SlidingPuzzle] level list ") + listName + " is missing");
    } else {
        list = ParseLevelList(*text);
        for (int line : list.refusedLines)
            Log::Warning(std::string("[SlidingPuzzle] ") + listName + " line " +
                         std::to_string(line) +
                         ": not a level (size 2 to 10, then a picture name), skipped");
    }
    // A missing list and one without a valid level both end up with the built-in sizes and empty
    // names, which lead to painted pictures. This also guarantees that the clamp below has at
    // least one level to work with.
    if (list.levels.empty()) {
        if (text)
            Log::Error(std::string("[SlidingPuzzle] level list ") + listName + " has no levels");
        for (int n : kLevelSizes) list.levels.push_back({n, ""});
    }
    // -1 stands for every level.
    const int only = pictureOf ? ClampLevel(*pictureOf, static_cast<int>(list.levels.size())) : -1;
    for (int i = 0; i < static_cast<int>(list.levels.size()); ++i) {
        const LevelEntry& e = list.levels[static_cast<size_t>(i)];
        if (only >= 0 && i != only) {
            // The entry is kept without its picture so that an index into the result is still the
            // level number and the size can be read for the button labels.
            out.push_back({nullptr, e.size});
            continue;
        }
        // A level with several pictures shows one of them, a new one for each game.
        const std::string& name =
            e.PictureCount() > 1 ? e.Picture(Random::Range(0, e.PictureCount())) : e.picture;
        // Stays null when the level names no picture or any check below fails; the push at the end
        // of the loop then paints one.
        std::shared_ptr<Texture> tex;
        if (!name.empty()) {
            if (!Resources::Exists(name)) {
                Log::Warning("[SlidingPuzzle] picture " + name +
                             " is missing; a painted one stands in");
            } else {
                tex = tovani::kit::PictureStore::Load(name);
                // A failed load can show up as null or as a placeholder texture, so both are
                // tested. The next test wants a square picture, because the grid is square, with
                // at least one pixel of width per column: a level of size 4 needs 4.
                if (!tex || sdl::IsPlaceholder(*tex)) {
                    Log::Warning("[SlidingPuzzle] picture " + name +
                                 " does not load; a painted one stands in");
                    tex = nullptr;
                } else if (tex->width != tex->height || tex->width < e.size) {
                    Log::Warning("[SlidingPuzzle] picture " + name +
                                 " is not square; a painted one stands in");
                    tex = nullptr;
                }
            }
        }
        out.push_back({tex ? tex : PaintedPicture(), e.size});
    }
    return out;
}

namespace {

// The pictures of the level list, those of level `first` (clamped as the
// game clamps it) first, or alone.
std::vector<std::string> PictureNames(const char* listName, int first, bool onlyFirst) {
    std::vector<std::string> names;
    const std::optional<std::string> text = Resources::LoadText(listName);
    if (!text) return names;  // the scene logs it when it opens
    const std::vector<LevelEntry> levels = ParseLevelList(*text).levels;
    // The lookup of the first level below indexes the list, so an empty one has to leave here.
    if (levels.empty()) return names;
    // Skips empty names, which have nothing to decode, and names already collected. That lets the
    // loop over all levels pass the first level again without listing its pictures twice.
    auto add = [&](const LevelEntry& e) {
        for (int i = 0; i < e.PictureCount(); ++i) {
            const std::string& name = e.Picture(i);
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    };
    // Every picture of the first level: which one a game shows is drawn when it opens.
    add(levels[static_cast<size_t>(ClampLevel(first, static_cast<int>(levels.size())))]);
    if (onlyFirst) return names;
    for (const LevelEntry& e : levels) add(e);
    return names;
}

}  // namespace

// The saved level defaults to 0 when none is stored. Its pictures lead the list, and the result is
// whatever the picture store reports.
bool DrawPicturesAhead(const char* listName, bool everyLevel) {
    return tovani::kit::PictureStore::DrawAhead(
        PictureNames(listName, kit::StatsStore().GetInt(keys::kLevel, 0), !everyLevel));
}

void BuildSlidingScene(Scene&) {
    const kit::Theme& theme = palette::kTheme;
    GameObject* canvas = kit::BuildGameCanvas(theme);
    const auto controller =
        kit::PlaceGameController<SlidingPuzzle, tovani::SlidingPuzzleTutorial>("SlidingPuzzle");
    SlidingPuzzle* game = controller.game;
    tovani::SlidingPuzzleTutorial* tutorial = controller.help;
    // Only the picture of the level played is needed now; the others are
    // decoded on a worker once the level pop-up shows, so picking another
    // level opens it without decoding.
    const int level = kit::StatsStore().GetInt(keys::kLevel, 0);
    // Has to come before the pop-up is designed, since its button labels read the sizes from here.
    game->puzzles = LoadPuzzles(kLevelList, level);
    game->borderEffectColor = palette::kBorder;

    kit::TopBarDesign bar;
    bar.title = "SLIDING PUZZLE";
    bar.titleSize = 46;  // the long name clears the round buttons
    bar.onPause = kit::Bind(game, &SlidingPuzzle::OpenLevelMenuPS);
    bar.pauseName = "OpenLevelMenuPS";
    bar.height = 380;
    const kit::TopBar top = kit::BuildSoundTopBar(canvas, theme, bar, tutorial);
    const float rowTop = top.belowFirstRow;
    game->levelText = kit::PlaceBarStat(
        canvas, theme, rowTop,
        {.name = "levelText", .caption = "LEVEL", .x = -250, .width = 460, .valueSize = 64});
    game->timerText = kit::PlaceBarStat(
        canvas, theme, rowTop,
        {.name = "timerText", .caption = "TIME", .x = 250, .width = 460, .value = "0.0"});

    auto* boardImg =
        kit::Panel("Board", canvas, kit::kTop, kit::Below(kBoardTop + kBoardSide / 2, kBoardSide),
                   {kBoardSide, kBoardSide}, palette::kBoard, 30);
    game->board = boardImg->gameObject();

    // Best times of the four levels.
    const char* const bestNames[] = {"EasyBestTimePS", "MediumBestTimePS", "HardBestTimePS",
                                     "ExpertBestTimePS"};
    Text* bests[kit::kDifficultyCount] = {};
    // Captions go straight into the controller's vector, while the time texts come back through
    // the plain array, which is copied over afterwards.
    kit::BuildBestTimeStrip(canvas, theme, kBestTop, bestNames, game->bestCaptions, bests);
    game->bestTimeTexts.assign(std::begin(bests), std::end(bests));

    // Under the board: a new shuffle, and the numbers switch.
    const float rowY = kBestTop + 150 + 110;
    // Two 490 wide controls centred 255 either side of the middle leave a gap of 20 and together
    // span 1000, the board's width.
    Button* shuffle = kit::TextButton("reload", canvas, kit::kTop, kit::Below(rowY, 130, -255),
                                      {490, 130}, "NEW SHUFFLE", kit::Secondary(theme),
                                      kit::Bind(game, &SlidingPuzzle::reload));
    GameObject* toggleObj = kit::Rect("Toggle_NumberLabelsOff", canvas, kit::kTop,
                                      kit::Below(rowY, 130, 255), {490, 130});
    auto* face = toggleObj->AddComponent<Image>();
    face->sprite = Sprite::Rounded(40);
    face->color = theme.card;
    auto* box = kit::Panel("Box", toggleObj, {0, 0.5f}, {40, 0}, {76, 76}, theme.background, 16);
    auto* check =
        kit::Icon("Checkmark", box->gameObject(), kit::kCentre, {0, 0}, 64, "check", theme.accent);
    auto* label = kit::Label("Label", toggleObj, "NUMBERS", 46, theme.text);
    label->transform()->Stretch(140, 0, 20, 0);
    label->bold = true;
    auto* toggle = toggleObj->AddComponent<Toggle>();
    toggle->targetGraphic = face;
    toggle->graphic = check;
    // The listener holds a Ref and checks it on each call, so a toggle event arriving after the
    // controller is gone does nothing.
    Ref<SlidingPuzzle> ref = game;
    toggle->onValueChanged.AddListener([ref](bool on) {
        if (SlidingPuzzle* g = ref.get()) g->Toggle_NumberLabelsOff(on);
    });
    game->numbersToggle = toggle;
    // Tab reaches them after the top bar; the arrows stay the board's.
    kit::AddBarKeys(canvas, {shuffle, toggle});

    // The pop-up: "RESTART" with its icon and close button, or "NICE JOB!"
    // with the winner's icon.
    kit::PanelDesign design;
    design.name = "popup";
    design.icon = "trophy";
    design.title = "RESTART";
    design.note = " ";
    // The first four buttons must stay in level order: the played level's number is used below as
    // an index into them.
    design.buttons = {
        {"newGamePS", LevelLabel(0, game->puzzles), kit::Bind(game, &SlidingPuzzle::newGamePS)},
        {"newGameMediumPS", LevelLabel(1, game->puzzles),
         kit::Bind(game, &SlidingPuzzle::newGameMediumPS)},
        {"newGameHardPS", LevelLabel(2, game->puzzles),
         kit::Bind(game, &SlidingPuzzle::newGameHardPS)},
        {"newGameExpertPS", LevelLabel(3, game->puzzles),
         kit::Bind(game, &SlidingPuzzle::newGameExpertPS)},
        {"reload", "SAME LEVEL AGAIN", kit::Bind(game, &SlidingPuzzle::reload)},
        {"BackToMenu", "MENU", kit::Bind(game, &SlidingPuzzle::BackToMenu)},
    };
    const kit::ResultPanel panel = kit::BuildResultPanel(canvas, theme, design);
    // The level being played stands out among the four.
    const int current = kit::ReadClamped(keys::kLevelTypeScore, 0, 3);
    kit::MarkPlayedButton(panel, static_cast<size_t>(current), theme);
    // Return picks the level being played again.
    kit::SetDefaultButton(panel.panel, panel.buttons[static_cast<size_t>(current)]);
    game->popup = panel.panel;
    game->popupTitle = panel.title;
    game->popupNote = panel.note;
    game->winnerIcon = panel.card->FindChild("TrophyIcon");
    // The restart icon takes the trophy's place on the card, so swapping the two doesn't shift the
    // layout; the fixed position serves if the trophy isn't found.
    const Vector2 iconPos =
        game->winnerIcon ? game->winnerIcon->transform()->anchoredPosition : Vector2{0, -135};
    game->restartIcon =
        kit::Icon("RestartIcon", panel.card, kit::kTop, iconPos, 130, "restart", theme.accent)
            ->gameObject();
    game->closeButton =
        kit::IconButton("CloseLevelMenuPS", panel.card, kit::kTopRight, {-30, -30}, 100, "close",
                        theme.card, theme.text, kit::Bind(game, &SlidingPuzzle::CloseLevelMenuPS))
            ->gameObject();

    game->confirmPanel = kit::BuildConfirmPanel(canvas, theme);
    tovani::BuildTutorialPanel(tutorial, kit::HelpFor(Game(), theme));
}

}  // namespace sliding
