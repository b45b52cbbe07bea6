/*
 * Synchronises the clock on creation, then raises a pulse every second with the corrected time and
 * the seconds since the pulse before. Countdowns are kept one for each caller and listen to that
 * pulse themselves. Pauses and resumes reach the clock's core only once the first synchronisation
 * has succeeded; if it fails, no pulse starts.
 */
#include "core/time/TimeManager.h"

#include "core/time/TimeManagerCore.h"
#include "rules/ScriptEngine.h"

namespace marnavo {

int TimeManager::CalculateTimeToGem(int totalTime, int remainingTime, bool isConstruction) {
    const char* formula = isConstruction ? "construction_time_to_gem_relative" : "time_to_gems_relative";
    return ScriptEngine::instance()
        ->EvaluateFormula(formula, {{"total", totalTime}, {"remaining", remainingTime}})
        .AsInt();
}

int TimeManager::GetRemaining(std::int64_t timestamp) {
    // The subtraction is done in double, as the timestamp may be wider than an int.
    return Truncate(static_cast<double>(timestamp) - TimeManagerCore::UtcNowTimestamp());
}

void TimeManager::StartCountdown(Object* caller, int totalTime, Countdown::Handler callback, bool autoStop,
                                 int offset) {
    // Countdowns whose caller has ended are dropped here, at the next start of any countdown, and
    // not at the moment the caller ends.
    std::erase_if(countdowns, [](const auto& countdown) { return countdown->orphaned(); });
    auto countdown = FindCountdown(caller);
    // A stopped countdown stays in the list, so a caller that starts again reuses its own.
    if (!countdown)
        countdown = countdowns.emplace_back(std::make_shared<Countdown>(caller));
    countdown->Start(totalTime, std::move(callback), autoStop, offset);
}

void TimeManager::StopCountdown(const Object* caller) {
    if (const auto countdown = FindCountdown(caller))
        countdown->Stop();
}

std::shared_ptr<Countdown> TimeManager::FindCountdown(const Object* caller) const {
    const auto found = std::ranges::find_if(countdowns, [=](const auto& each) { return each->BelongsTo(caller); });
    return found == countdowns.end() ? nullptr : *found;
}

void TimeManager::OnCreated() {
    StartPulse();
}

void TimeManager::OnApplicationPause(bool paused) {
    if (!initialized)
        return;
    if (paused)
        TimeManagerCore::OnApplicationSuspend();
    else
        TimeManagerCore::OnApplicationResume();
}

Task<> TimeManager::StartPulse() {
    initialized = co_await TimeManagerCore::Initialize();
    if (initialized)
        Every(1s, [this] { FireChangeEvent(); });
}

void TimeManager::FireChangeEvent() {
    const int now = TimeManagerCore::UtcNowTimestamp();
    const int previous = std::exchange(previousChangeEventTimestamp, now);
    // Zero marks that there was no earlier pulse, so the first one reports an offset of 0. A pulse
    // at 1005 after one at 1003 reports 2.
    SecondPulse.RaiseGuarded(nullptr, {.utcNow = now, .offset = previous == 0 ? 0 : WrappingSubtract(now, previous)});
}

} // namespace marnavo
