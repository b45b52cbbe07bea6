const TutorialController = {
  init() {},
  syncWithOldTutorial() {},
  setTutorialState(state) {},
  tutorialEventListener(event) {},
  processEvent(event) {},
  heartbeat() {},
  touchDown() {},
  touchUp() {},
  stepActionFinished() {},
  stepActionFinishedForToken(token) {},
  stepCompleted(item) {},

  isEnabled: () => false,
  isActive: () => false,
  isTouchDown: () => false,
  canOldTutorialStart: () => true,
};
