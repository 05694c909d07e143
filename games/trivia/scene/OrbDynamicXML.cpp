#include "games/trivia/scene/OrbDynamicXML.h"

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/Http.h"
#include "engine/services/Resources.h"
#include "engine/ui/Canvas.h"
#include "games/trivia/scene/Category.h"
#include "games/trivia/scene/OrbGameController.h"

namespace Orbet {

using namespace engine;
using Types::Question;

namespace {

// A set read from a file is held to the download limit; the cache, written
// by us from an accepted download, to twice that (the writer's layout can be
// longer than a compact download).
const std::size_t kMaxSetBytes = HttpOptions{}.maxBytes;
const std::size_t kMaxCacheBytes = 2 * kMaxSetBytes;

// The old cache place lies outside the data folder, often in a shared one:
// it is read only when it is a regular file (not a link) of this user that
// no one else may write.
std::optional<std::string> ReadOldCache(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & (S_IWGRP | S_IWOTH))) {
        Log::Warning("[OrbDynamicXML] Ignored the old question list " + path +
                     ": not a private file of this user");
        return std::nullopt;
    }
    return ReadWholeFile(path, kMaxCacheBytes);
}

}  // namespace

std::vector<Question>& OrbDynamicXML::questionsFromAddress() {
    static std::vector<Question> list;
    return list;
}

void OrbDynamicXML::Awake() {
    if (!gameController) gameController = FindObjectOfType<OrbGameController>(true);
    if (!category) category = GetComponent<Category>();
}

// A reply may still come between this call and the release of the object; the HTTP callback then
// sees the false flag and drops it.
void OrbDynamicXML::OnDestroy() {
    *alive_ = false;
}

std::string OrbDynamicXML::CacheName() {
    return SceneManager::GetActiveScene().name + ".xml";
}

// With the root /data and a scene named Quiz this gives /dataQuiz.xml.
std::string OrbDynamicXML::OldCachePath() {
    return DataDir::Root().string() + SceneManager::GetActiveScene().name + ".xml";
}

// The first match wins, so a text with both 404 and Failed gives the 404 message.
// GetXMLFromAddress and LoadCache put the words Host Not Found and Failed into their errors;
// changing them there breaks the match here.
std::string OrbDynamicXML::FailureText(const std::string& error) {
    if (error.find("404") != std::string::npos) return "Question list can't be found (404)";
    if (error.find("Host Not Found") != std::string::npos) return "Internet connection problem";
    if (error.find("Failed") != std::string::npos) return "Question list can't be found";
    return error;
}

std::vector<Question> OrbDynamicXML::TakeLateSet() {
    std::vector<Question> out = std::move(lateSet_);
    // A moved-from vector has unspecified contents; clearing it makes HasLateSet false.
    lateSet_.clear();
    return out;
}

void OrbDynamicXML::GetXMLFromAddress(const std::string& type) {
    if (xmlAddress.empty() || busy_) return;
    addressType = type == "Local" ? AddressType::Local : AddressType::Online;
    abandoned_ = false;
    cacheTried_ = false;
    busy_ = true;
    if (addressType == AddressType::Local) {
        // A file of the app's content, or a path on this machine.
        const std::filesystem::path path(xmlAddress);
        std::optional<std::string> text = path.is_absolute()
                                              ? ReadWholeFile(path, kMaxSetBytes)
                                              : Resources::LoadText(xmlAddress, kMaxSetBytes);
        if (text) {
            OnReply(*text, "", false);
        } else {
            OnReply("", "Failed to read the file " + xmlAddress, false);
        }
        return;
    }
    HttpOptions options;
    options.requireHttps = true;
    std::weak_ptr<bool> alive = alive_;
    Ref<OrbDynamicXML> self = this;
    request_ = Http::Current().Get(
        xmlAddress,
        [alive, self](const HttpResponse& r) {
            auto flag = alive.lock();
            OrbDynamicXML* me = self.get();
            if (!flag || !*flag || !me) return;
            if (r.ok) {
                me->OnReply(r.body, "", false);
                return;
            }
            std::string error = r.error;
            switch (r.errorKind) {
                case HttpError::HostNotFound:
                    error = "Host Not Found: " + r.error;
                    break;
                case HttpError::Connection:
                case HttpError::Timeout:
                    error = "Failed to download the question list: " + r.error;
                    break;
                case HttpError::TooLarge:
                    error = "The question list is too large to download";
                    break;
                default:
                    break;
            }
            me->OnReply("", error, false);
        },
        options);
}

void OrbDynamicXML::Abandon() {
    if (busy_ && !abandoned_ && !cacheTried_) {
        // A server that accepts and then hangs must not leave the quiz without
        // questions for the whole HTTP time limit when a good copy is saved.
        Log::Warning(
            "[OrbDynamicXML] The question list did not arrive in time; trying the saved one");
        LoadCache();
    }
    abandoned_ = true;
}

void OrbDynamicXML::OnReply(const std::string& body, const std::string& error, bool fromCache) {
    if (!error.empty()) {
        Log::Error("[OrbDynamicXML] " + error);
        // The order matters: Report opens the panel first, and a cached list that passes Accept
        // then closes it.
        Report(error);
        if (!fromCache) LoadCache();
        busy_ = false;
        return;
    }
    if (!Accept(body, fromCache) && !fromCache) LoadCache();
    busy_ = false;
}

bool OrbDynamicXML::Accept(const std::string& text, bool fromCache) {
    OrbGameController* controller = gameController.get();
    const int slots = controller ? static_cast<int>(controller->answerObjects.size()) : -1;
    QuestionSetRead read = ReadQuestionSet(text, {}, false, ContentResourceExists, slots);
    for (const std::string& w : read.warnings) Log::Warning(w);
    const std::string refused = CheckOutsideSet(read);
    // Nothing has been stored up to here, so a refused list leaves the old questions and the cache
    // as they were.
    if (!refused.empty()) {
        Log::Error(std::string("[OrbDynamicXML] ") + (fromCache ? "The cached" : "The downloaded") +
                   " question list was refused: " + refused);
        Report(refused);
        return false;
    }
    const std::string slotsMessage = MissingSlotsMessage(read.largestMissingSlot);
    if (!slotsMessage.empty()) Log::Warning(slotsMessage);

    std::vector<Question>& kept = questionsFromAddress();
    kept = read.questions;
    if (Category* c = category.get()) {
        c->questions = read.questions;
        c->xmlRecords = read.recordsRead;
    }
    if (abandoned_) {
        // Too late for the game being played: the next game takes it.
        lateSet_ = kept;
    } else if (controller) {
        controller->SetQuestions(kept);
    }
    // Only an accepted set replaces the cache.
    if (!fromCache) DataDir::WriteText(CacheName(), WriteQuestionSet(kept));
    if (GameObject* panel = xmlLoadErrorCanvas.get()) panel->SetActive(false);
    return true;
}

void OrbDynamicXML::LoadCache() {
    if (cacheTried_) return;
    cacheTried_ = true;
    if (auto text = DataDir::ReadText(CacheName(), kMaxCacheBytes)) {
        if (!Accept(*text, true))
            Log::Warning("[OrbDynamicXML] The cached question list is unusable");
        return;
    }
    // The old place, beside the data folder: read once and moved inside.
    if (auto old = ReadOldCache(OldCachePath())) {
        if (Accept(*old, true)) DataDir::WriteText(CacheName(), *old);
        return;
    }
    Report("Failed to find a saved question list");
}

void OrbDynamicXML::Report(const std::string& error) {
    GameObject* panel = xmlLoadErrorCanvas.get();
    if (!panel) return;
    panel->SetActive(true);
    Text* text = nullptr;
    panel->ForEachInTree([&](GameObject* g) {
        if (!text && g->name == "Text") text = g->GetComponent<Text>();
    });
    if (!text) return;
    // A download and the missing saved copy can read the same: one line each
    // way the player can act on, not the same sentence twice.
    const std::string line = FailureText(error);
    std::string_view shown = text->text;
    while (!shown.empty()) {
        const size_t end = shown.find('\n');
        if (shown.substr(0, end) == line) return;
        if (end == std::string_view::npos) break;
        shown.remove_prefix(end + 1);
    }
    if (!text->text.empty()) text->text += "\n";
    text->text += line;
}

}  // namespace Orbet
