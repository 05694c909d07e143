// OrbDynamicXML: fetches a question set from a file ("Local") or a web
// address ("Online"), checks it, hands it to the quiz, and keeps a copy in
// the data folder for when the address cannot be reached.
//
// Downloads go through the app's HTTP client (polled once per frame, so no
// frame ever waits): https only, plain http only to this machine, within the
// client's time and size limits. A set is accepted only when it reads and
// every question has a correct answer and no picture or sound name that
// could leave its folder; only accepted sets are played or cached. A set
// that arrives after the quiz stopped waiting goes to the cache and to the
// next game, never into the game being played.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "games/trivia/rules/QuestionSetXml.h"
#include "games/trivia/rules/Types.h"

namespace Orbet {

class OrbGameController;
class Category;

enum class AddressType { Online = 0, Local = 1 };

class OrbDynamicXML : public engine::Component {
  public:
    AddressType addressType = AddressType::Online;
    std::string xmlAddress;
    float xmlLoadTimeout = 1.0f;
    engine::Ref<engine::GameObject> xmlLoadErrorCanvas;
    engine::Ref<OrbGameController> gameController;
    engine::Ref<Category> category;

    // The last list loaded from an address, for the whole run.
    static std::vector<Types::Question>& questionsFromAddress();

    // Starts loading; `addressType` names the kind ("Online" or "Local").
    void GetXMLFromAddress(const std::string& addressType);
    // The quiz stopped waiting. While the download is still on its way the
    // saved copy, if there is a good one, is played at once; the download's
    // result then goes to the cache (and the next game) only.
    void Abandon();
    bool HasLateSet() const { return !lateSet_.empty(); }
    std::vector<Types::Question> TakeLateSet();
    bool busy() const { return busy_; }

    // The cache file in the data folder: the scene's name and ".xml".
    static std::string CacheName();
    // Where earlier versions wrote it: beside the data folder, the folder's
    // path and the name run together. Read once if the new place is empty.
    static std::string OldCachePath();
    // The panel text for a failure.
    static std::string FailureText(const std::string& error);

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnReply(const std::string& body, const std::string& error, bool fromCache);
    void LoadCache();
    bool Accept(const std::string& text, bool fromCache);
    void Report(const std::string& error);

    bool busy_ = false;
    bool abandoned_ = false;
    bool cacheTried_ = false;  // the saved copy was offered for this load
    std::vector<Types::Question> lateSet_;
    std::uint64_t request_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Orbet
