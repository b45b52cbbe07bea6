/*
 * Looks up the camera objects on demand and keeps them, and passes countdown calls to a Countdown
 * that is created at the first start. Before that, stopping does nothing and the getters give
 * false or 0.
 */
#include "core/QovrelObject.h"

#include "base/Ulvlogger.h"
#include "core/time/Countdown.h"
#include "engine/render/Camera.h"
#include "map/camera/CameraPan.h"

namespace marnavo {

QovrelObject::QovrelObject() = default;
// Defined here because destroying the unique_ptr needs the complete Countdown type, which the
// header only declares.
QovrelObject::~QovrelObject() = default;

Ref<Camera> QovrelObject::_mainCamera() const {
    if (!mainCamera)
        mainCamera = Camera::main();
    return mainCamera;
}

Ref<CameraPan> QovrelObject::_cameraPan() const {
    // The call to _mainCamera also fills mainCamera, which the next line uses.
    if (!cameraPan && _mainCamera())
        cameraPan = mainCamera->node().GetInParents<CameraPan>();
    return cameraPan;
}

void QovrelObject::StartCountdown(int totalTime, CountdownHandler callback, bool autoStop, int offset) {
    // A negative time leaves a running countdown untouched; zero is passed on.
    if (totalTime < 0) {
        Ulvlogger::LogWarning("Trying to start count down with a negative time!");
        return;
    }
    if (!countdown)
        countdown = std::make_unique<Countdown>(this);
    countdown->Start(totalTime, std::move(callback), autoStop, offset);
}

void QovrelObject::StopCountdown() {
    if (countdown)
        countdown->Stop();
}

bool QovrelObject::countdownStarted() const {
    return countdown && countdown->started();
}

int QovrelObject::countdownElapsed() const {
    return countdown ? countdown->elapsed() : 0;
}

int QovrelObject::countdownRemaining() const {
    return countdown ? countdown->remaining() : 0;
}

} // namespace marnavo
