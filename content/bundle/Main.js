// The client runs init() once per load, as the first job after the top level of every file.
function init() {
  _log(`Sample game started for ${_market}, client ${_clientVersion}.`);
}

function initSeasonPassAndTutorial(tutorialState) {
  SeasonPassController.init();
  TutorialController.setTutorialState(tutorialState);
}

function initObjFromInterface(target, source) {
  return Object.assign(target, source);
}
