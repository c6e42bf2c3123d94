// Feeds authentic replies to the whole client, headless and signed in to the stand-in server, and plays a few frames
// after each. Each line of the input is one reply, "CODE PAYLOAD" or "CODE/ERROR PAYLOAD"; a first line "duel" puts the
// player first in a duel against the stand-in's bot, at the player's turn.
//
// Whatever the replies, no exception may reach the engine's edge, and once the server has answered all that the client
// asked, no busy indicator may stay up and the curtain must be open. Between inputs the client goes back to the main
// menu, and a duel that the next input wants goes on. Only when a reply has made the client quit, or an earlier input
// has left it unable to find its way back, is it started again, on a new account.

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>

#include <unistd.h>

#include "app/navigation/GUI_Loading.h"
#include "battle/commands/CommandManager.h"
#include "engine/core/Loop.h"
#include "meta/menu/GUI_MainMenu.h"
#include "protocol/link/GameClient.h"
#include "protocol/session/NetResultParser.h"
#include "protocol/session/Network.h"
#include "protocol/wire/Frame.h"
#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "tests/common/Scratch.h"
#include "tests/flows/DuelFlow.h"

// The client's data and cache folders. libFuzzer ends its process without running exit handlers, so each run clears
// up after those that have gone, by the process number in the folder's name.
const std::filesystem::path& tests::ScratchFolder() {
    static const std::filesystem::path folder = [] {
        namespace fs = std::filesystem;
        const std::string prefix = "tarvelund-fuzz-";
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path())) {
            const std::string name = entry.path().filename().string();
            const int owner = support::ToInt(std::string_view(name).substr(std::min(name.size(), prefix.size())));
            if (name.starts_with(prefix) && owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) fs::remove_all(entry);
        }
        const fs::path made = fs::temp_directory_path() / (prefix + std::to_string(getpid()));
        fs::remove_all(made);
        fs::create_directory(made);
        fs::permissions(made, fs::perms::owner_all);
        return made;
    }();
    return folder;
}

namespace Lumo::Tarvelund {
namespace {

using GameClient::Field;

constexpr int mostReplies = 12;
constexpr float settleSeconds = 20;  // Of game time, for the server to answer what the replies made the client ask.

// The log's last lines, to tell what led to a broken promise.
std::deque<std::string> lastLines;
std::mutex lastLinesLock;

// The inputs before, which may have set the client up for what broke; each is one line, with its own lines escaped.
std::deque<std::string> earlierInputs;
int freshStarts = 0;  // Requests of a client that went stay pending in the next, whose replies they may take.

void NoteInput(std::string_view input) {
    constexpr std::size_t kept = 8;
    std::string escaped;
    for (const char c : input)
        escaped += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
    earlierInputs.push_back(std::move(escaped));
    if (earlierInputs.size() > kept) earlierInputs.pop_front();
}

void Require(bool promise, const char* what) {
    if (promise) return;
    {
        const std::lock_guard lock(lastLinesLock);
        for (const std::string& line : lastLines) std::fprintf(stderr, "%s\n", line.c_str());
    }
    for (const std::string& input : earlierInputs) std::fprintf(stderr, "Input: %s\n", input.c_str());
    std::fprintf(stderr, "The client was started afresh %d times before.\n", freshStarts);
    std::fprintf(stderr, "Broken promise: %s\n", what);
    std::abort();
}

// Pending requests live as long as the process, so after a fresh start those of the client before may take a reply,
// and find the objects that they would update gone. Only a new process would spare them that.
bool IsLeftOver(const support::Log::Entry& entry) {
    return freshStarts > 0 && entry.message.find("An empty Ref was used") != std::string::npos &&
           entry.trace.find("NetResultParser") != std::string::npos;
}

void Remember(const support::Log::Entry& entry) {
    constexpr std::size_t kept = 150;
    const std::lock_guard lock(lastLinesLock);
    lastLines.push_back(entry.message.substr(0, 300) + (entry.trace.empty() ? "" : "\n" + entry.trace));
    if (lastLines.size() > kept) lastLines.pop_front();
}

class Client : public DuelFlow {
public:
    void TestBody() override {}

    void Begin() {
        Enter();
        robot.patience = 60;
    }

    // The player's turn in a duel against the stand-in's bot; one that is still on goes on.
    void EnterDuel() {
        if (Game::IsInGame() && Board::Instance() && IsAtRest()) return;
        Reset();
        StartOn({}, {});
    }

    // A reply that refused the stored account has the client register another, for which no duel is arranged.
    bool IsOnItsAccount() const { return player().Username() == account.user; }

    // As the transport would hand it over.
    static void Deliver(std::string_view code, std::string_view error, std::string_view payload) {
        GameClient::MessageRecord record;
        record[Field::Code] = std::string(code);
        record[Field::Erro] = std::string(error);
        record[Field::Date] = "240315093000";
        record[Field::Desc] = support::ValidUtf8(payload);
        GameClient::OnReceiveMessage.Raise(WriteFrame(record, GameClient::CryptographicAlgorithm::MasterKey()));
        Frames::Step(2);
    }

    static Ref<NetResultParser> Dispatcher() { return Base::game().sceneItem().GetComponent<NetResultParser>(); }

    // While a notice waits for the player the dispatcher is off, and whatever waits for a reply waits with it. For the
    // board of a match that the server announced, the client waits behind the curtain for as long as the server takes.
    static bool IsAtRest() {
        if (!Dispatcher()->Enabled() || Game::AwaitsBoard()) return true;
        return GUIManager::Instance() && !Game::ShowLoader() && !gui().IsSwitching() && Game::Door().IsOpen() &&
               GameClient::IsAtRest() && !Network::Instance()->HasMessages();
    }

    void Settle() {
        if (Frames::StepUntil(IsAtRest, settleSeconds)) return;
        const auto page = GUIManager::Instance() ? gui().CurrentPage() : nullptr;
        std::fprintf(stderr, "Loader %d, switching %d, curtain open %d, link at rest %d, messages %d, page %s\n",
                     Game::ShowLoader(), GUIManager::Instance() && gui().IsSwitching(), Game::Door().IsOpen(),
                     GameClient::IsAtRest(), Network::Instance()->HasMessages(),
                     page ? std::string(page->TypeName()).c_str() : "none");
        Require(false, "no busy indicator or curtain stays once all is answered");
    }

    // Back to the main menu, with nothing left open.
    void Reset() {
        EndMatch();
        gui().ClosePopup(true);
        // What a notice held back belongs to the input before.
        while (Network::Instance()->PeekMessage()) continue;
        Dispatcher()->SetEnabled(true);
        if (const auto commands = CommandManager::Instance()) commands->ClearAllCommand();
        if (Game::IsInGame() || !gui().CurrentPage<GUI_MainMenu>() || !Game::Door().IsOpen())
            Game::LoadMenu<GUI_MainMenu>();
        WaitForPage("GUI_MainMenu");
    }

private:
    // A match that is still on would refuse the next one, and one that has ended but is not yet forgotten would
    // answer a later request for the board with its ending alone.
    void EndMatch() {
        const auto hasMatch = [this](bool orEnded) {
            return server.Do([id = account.id, orEnded](standin::World& world) {
                const auto& duels = world.Get<standin::Duels>();
                return orEnded ? duels.MatchOf(id) != nullptr : duels.IsPlaying(id);
            });
        };
        if (hasMatch(false)) {
            Base::network().Withdraw();
            robot.WaitUntil([&] { return !hasMatch(false); }, "the match to end");
        }
        if (!hasMatch(true)) return;
        Base::network().ConfirmGameFinished();
        robot.WaitUntil([&] { return !hasMatch(true); }, "the match to be forgotten");
    }
};

Client* client = nullptr;

void StartClient() {
    ++freshStarts;
    delete client;
    client = new Client;
    client->Begin();
}

// What earlier inputs did to the client can leave it unable to find its way back to the menu; a fresh start, on a new
// account, cannot.
void Reset() {
    try {
        return client->Reset();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Starting again, for %s\n", failure.what());
    }
    StartClient();
}

// What earlier inputs did to the player's decks, say, can keep the server from starting a duel. Such an input is
// passed over.
bool EnterDuel() {
    if (!client->IsOnItsAccount()) StartClient();
    try {
        client->EnterDuel();
        return true;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Passed over, for %s\n", failure.what());
    }
    Reset();
    return false;
}

}  // namespace
}  // namespace Lumo::Tarvelund

using namespace Lumo::Tarvelund;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("XDG_DATA_HOME", (tests::ScratchFolder() / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (tests::ScratchFolder() / "cache").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::Log::SetEcho(false);
    static const support::Log::Listener watch([](const support::Log::Entry& entry) {
        Remember(entry);
        Require(entry.kind != support::Log::Kind::Exception || IsLeftOver(entry),
                "no exception reaches the engine's edge");
        Require(entry.kind != support::Log::Kind::Assert, "no assertion fails");
    });
    StartClient();
    freshStarts = 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    NoteInput(std::string_view(data, size));
    auto lines = support::Split(std::string_view(data, size), '\n');
    if (lines.size() > mostReplies) return -1;
    if (Loop::QuitRequested()) StartClient();

    const bool inDuel = !lines.empty() && lines.front() == "duel";
    if (inDuel) {
        lines.erase(lines.begin());
        if (!EnterDuel()) return -1;
    } else if (Game::IsInGame()) {
        Reset();
    }
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        const std::size_t blank = line.find(' ');
        const std::string head = line.substr(0, blank);
        const std::size_t slash = head.find('/');
        const std::string code = std::to_string(support::ToInt(head.substr(0, slash)));
        const std::string error = slash == std::string::npos ? "0" : head.substr(slash + 1);
        Client::Deliver(code, error, blank == std::string::npos ? "" : std::string_view(line).substr(blank + 1));
    }
    client->Settle();
    if (!inDuel && !Loop::QuitRequested()) Reset();
    return 0;
}
