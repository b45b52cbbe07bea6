#pragma once

#include "base/Ref.h"

namespace marnavo {

class Node;

// One behaviour of a Node. Its hooks run in this order, and a failure in one is logged and ends only that call:
//
//   OnCreated     once, when its node first becomes active, after the template has bound every field
//   OnEnabled     whenever it starts running: it is enabled and its node is active in the hierarchy
//   OnStart       once, before its first frame, and so after the caller's Init, Open or SetData
//   OnFrame       every frame while it runs, but while its frames are paused
//   OnLateFrame   the same, after all OnFrame calls, timers and tweens
//   OnDisabled    whenever it stops running
//   OnDestroyed   once, if it was created; everything that is destroyed with it can still be reached
class Component : public Object {
public:
    // Not yet available in the constructor.
    Node& node() const { return *owner; }

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Between OnEnabled and OnDisabled.
    bool running() const { return isRunning; }

    // Takes this component off its node at the end of the frame.
    void DestroyComponent();

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // The node got another parent, or one of its ancestors did.
    virtual void OnParentChanged() {}

    // Takes it off the frame list until ResumeFrames, for one whose frames would do nothing for a while: a city has
    // thousands of pictures that animate only while they are seen, and a frame need not ask each of them.
    void PauseFrames() { frameHook.paused = true; }
    void ResumeFrames();
    // A child of the node came, went, changed places or was switched on or off.
    virtual void OnChildrenChanged() {}

    // For every created component on an active node.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class World;

    struct FrameHook {
        bool overridden = true;
        bool listed = false;
        bool paused = false;
    };

    // These two take a class that does not override them off the frame lists, so an override must not call them.
    virtual void OnFrame() { frameHook.overridden = false; }
    virtual void OnLateFrame() { lateFrameHook.overridden = false; }

    // Runs the hooks that bring the component in line with its flags and its node.
    void Refresh();
    void Stop();
    void NotifyDestroyed();

    Node* owner = nullptr;
    FrameHook frameHook;
    FrameHook lateFrameHook;
    bool isEnabled = true;
    bool isRunning = false;
    bool wasCreated = false;
    bool wasStarted = false;
    bool isEnding = false;
};

} // namespace marnavo
