/*
 * Owns the one snapshot of the ticket league and decides when it is renewed. Initialize takes it
 * from the settings while the expiration timer still runs, and otherwise requests it; a reply
 * either replaces the snapshot, timers and stored copy, or empties them of data. After that
 * OnFrame has CheckExpiration look about once a second whether the snapshot is too old or the
 * league has reached its start or end. The helper changes the same snapshot through
 * CurrentLeague().
 */
#include "social/ticket/TicketLeagueManager.h"

#include "app/helpers/CustomDebug.h"
#include "app/root/Game.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "framework/storage/Timer.h"
#include "protocol/session/Network.h"
#include "social/ticket/TicketLeagueJson.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {
namespace {

using CacheHelper = TicketLeagueManager::CacheHelper;
using Helper = TicketLeagueManager::Helper;
using Quorix::Timer;

// The data is present but blank, so DataModel() gives a pointer even before a reply has come.
TicketLeagueCacheModel EmptySnapshot() {
    return {.Data = TicketLeagueMetaModel()};
}

TicketLeagueCacheModel snapshot = EmptySnapshot();

template <class... Arguments>
void Trace(std::string_view operation, std::string_view format, const Arguments&... arguments) {
    CustomDebug::Log(support::Format("{0}-{1}, {2}", TicketLeagueManager::LogName, operation,
                                     support::Format(format, arguments...)));
}

// A reply that leaves no time on a timer would otherwise be asked for again every second.
void PostponeIfOver(int timerId) {
    if (Timer::GetRemainSeconds(timerId) <= 0) Timer::Set(timerId, CacheHelper::ExpirationRemainingSecondsOffset);
}

void Adopt(const TicketLeagueCacheModel& received) {
    // Comes first because the timers below take their durations from the snapshot.
    snapshot = received;
    CacheHelper::SetExpirationTimer();
    Helper::SetPreStartTimer();
    Helper::SetStartedTimer();
    PostponeIfOver(CacheHelper::ExpirationTimerId);
    // Only the timer of the league's present state is postponed, since CheckExpiration looks at no
    // other; a league that has started may well have nothing left before its start.
    if (TicketLeagueManager::CurrentLeague().IsPreStart()) PostponeIfOver(Helper::PreStartTimerId);
    if (TicketLeagueManager::CurrentLeague().IsStarted()) PostponeIfOver(Helper::StartedTimerId);
    Trace("RequestTicketLeagueData", "data received, cache expiration remaining seconds: {0}",
          CacheHelper::ExpirationRemainingSeconds());
    CacheHelper::Save(snapshot);
}

void Forget(std::optional<Error> error) {
    Trace("RequestTicketLeagueData", "data not received, error: {0}", error);
    snapshot = EmptySnapshot();
    // Stores that there is none, not the blank snapshot, so that the next Initialize finds no
    // cache and asks the server.
    CacheHelper::Save(std::nullopt);
}

}  // namespace

DESCRIBE_COMPONENT(TicketLeagueManager, Base) {}

Ref<TicketLeagueManager> TicketLeagueManager::Instance() {
    if (const auto manager = Scene::Single<TicketLeagueManager>()) return manager;
    const auto item = SceneItem::Create("TicketLeagueManager");
    Scene::Keep(*item);
    return item->AddComponent<TicketLeagueManager>();
}

const TicketLeagueCacheModel& TicketLeagueManager::CacheModel() {
    return snapshot;
}

TicketLeagueMetaModel* TicketLeagueManager::DataModel() {
    return snapshot.Data ? &*snapshot.Data : nullptr;
}

// Without a league this gives a shared blank one, so callers need no null check; what they write
// to it does not reach the snapshot. Otherwise the reference leads into the snapshot, whose
// contents the next reply overwrites.
TicketLeagueModel& TicketLeagueManager::CurrentLeague() {
    static TicketLeagueModel none;
    return snapshot.Data && snapshot.Data->CurrentLeague ? *snapshot.Data->CurrentLeague : none;
}

void TicketLeagueManager::Initialize() {
    Instance()->SetupInstance();
    Trace("Initialize", "try load cache...");
    auto stored = CacheHelper::Load();
    if (!stored || CacheHelper::CalculateIsExpired(stored->ExpirationDuration)) {
        Trace("Initialize", stored ? "cache is expired!" : "cache is null!");
        return RequestTicketLeagueData();
    }
    Trace("Initialize", "cache is valid.");
    // No timers are set here, unlike in Adopt: starting the expiration timer afresh would lengthen
    // the life of an old cache with each launch.
    snapshot = std::move(*stored);
    Trace("Initialize", "cache loaded in manager.");
    Trace("Initialize", "cache expiration remaining seconds: {0}", CacheHelper::ExpirationRemainingSeconds());
}

void TicketLeagueManager::RequestTicketLeagueData(std::function<void(bool)> callback) {
    Trace("RequestTicketLeagueData", "send GetCurrentTicketLeagueMeta");
    auto onReply = [callback](NetRequest& request, const ParseResult& reply) {
        const auto* received = reply.Succeeded() ? reply.Value<TicketLeagueCacheModel>() : nullptr;
        received ? Adopt(*received) : Forget(reply.ErrorType);
        // Called after the snapshot has been replaced or blanked, so the callback can already read
        // the new state.
        if (callback) callback(received != nullptr);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetTicketLeagueMeta(
        true, {Instance()->Id(), std::string(Helper::TicketLeagueSettingsStorePrimaryKey), onReply});
}

void TicketLeagueManager::ResetExpirationTimer() {
    // With no time left on the timer, the next check requests new data, provided that the league
    // is active.
    CacheHelper::ResetTimer();
}

void TicketLeagueManager::OnFrame() {
    timeElapsed += Time::Delta();
    if (timeElapsed <= 1) return;
    timeElapsed = 0;
    CacheHelper::CheckExpiration();
}

void TicketLeagueManager::OnPause(bool /*paused*/) {
    // Runs on pausing and on resuming alike. It is what stores the changes that the helper makes
    // in memory, such as wins and purchased tickets.
    CacheHelper::Save(snapshot);
}

void TicketLeagueManager::ChangeState(TicketLeagueState targetState) {
    // The new state holds at once for whoever asks, while the request brings the server's own
    // view, which then replaces it.
    CurrentLeague().State = targetState;
    RequestTicketLeagueData();
}

void CacheHelper::CheckExpiration() {
    const TicketLeagueModel& league = CurrentLeague();
    if (!league.IsActive()) return;
    if (IsExpired()) {
        Trace("CheckExpiration", "cache is expired!");
        // Set before the request so that the check a second later does not send another one while
        // the reply is under way.
        SetExpirationTimerWithOffset();
        return RequestTicketLeagueData();
    }

    const bool ends = league.IsStarted() && Helper::StartedRemainingSeconds() <= 0;
    const bool starts = league.IsPreStart() && Helper::PreStartRemainingSeconds() <= 0;
    if (!ends && !starts) return;
    ChangeState(ends ? TicketLeagueState::Finished : TicketLeagueState::Started);
    // A running battle is left alone; elsewhere the main menu is loaded anew for the league's new
    // state.
    if (!Game::IsInGame()) Game::LoadMenu("GUI_MainMenu");
}

std::optional<TicketLeagueCacheModel> CacheHelper::Load() {
    const std::string json = Settings::GetString(SettingsStoreKey, "");
    Trace("Load", "json: {0}", json);
    return TicketLeagueJson::Read(json);
}

void CacheHelper::Save(const std::optional<TicketLeagueCacheModel>& data) {
    const std::string json = TicketLeagueJson::Write(data);
    Trace("Save", "json: {0}", json);
    Settings::SetString(SettingsStoreKey, json);
}

void CacheHelper::SetExpirationTimer() {
    Timer::Set(ExpirationTimerId, snapshot.ExpirationDuration);
}

void CacheHelper::SetExpirationTimerWithOffset() {
    Timer::Set(ExpirationTimerId, ExpirationRemainingSecondsOffset);
}

void CacheHelper::ResetTimer() {
    Timer::Set(ExpirationTimerId, 0);
}

int CacheHelper::GetRemainSeconds(float duration) {
    return Timer::GetRemainSeconds(ExpirationTimerId, duration);
}

bool CacheHelper::CalculateIsExpired(float duration) {
    // Without a timer nothing tells the age of the stored data, so it counts as expired.
    return !Timer::Exist(ExpirationTimerId) || GetRemainSeconds(duration) <= 0;
}

}  // namespace Lumo::Tarvelund
