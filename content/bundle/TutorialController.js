// The lessons that come after the first session. A lesson is a generator: it yields the token of each thing that it
// shows, and goes on when the client hands that token back.
const TutorialController = (() => {
  const WAREHOUSE_KIND = 2;

  const lessons = [
    {
      key: "warehouse",
      // A player who has enlarged the warehouse already knows that it fills up.
      isDue: () => _player.level === 3 && _game.getBuildingsOfType(WAREHOUSE_KIND).every((each) => each.level <= 1),
      *play() {
        const [warehouse] = _game.getBuildingsOfType(WAREHOUSE_KIND);
        _tutorial.deselectEverything();
        _tutorial.moveCameraToBuilding(warehouse.id);
        _tutorial.zoomTo(1.6);
        yield _tutorial.waitSeconds(1, true);
        yield _tutorial.showDialog(["warehouse_lesson_greeting", "warehouse_lesson_advice"], true);
        yield _tutorial.showPointer("point_first_storage");
        _tutorial.showHint("warehouse_lesson_hint", 8);
      },
    },
    {
      key: "seasonPass",
      // Once the player takes part in a season: the road, and how the pass works.
      isDue: () => SeasonPassController.isPlayerRegistered(),
      *play() {
        yield _tutorial.showDialog(["seasonpass_lesson_greeting"], false);
        _tutorial.seasonPassScreenOpen();
        yield _tutorial.waitSeconds(2, false);
      },
    },
  ];

  const profileKey = (lesson) => `lesson.${lesson.key}`;

  let stepTutorialWaits = false;
  let touching = false;
  // The lesson under way, its generator, and the token that it waits for.
  let running = null;

  function advance() {
    const { value, done } = running.steps.next();
    running.token = value;
    if (done) {
      // The server notes the same when it hears of the step.
      _setMetadata(profileKey(running.lesson), "done");
      _tutorial.flush(running.lesson.key);
      running = null;
    }
  }

  return {
    // Runs at every start and after every level-up, once the screen is clear.
    init() {
      const lesson = lessons.find((each) => each.isDue() && !_getMetadata(profileKey(each)));
      if (lesson && !running && stepTutorialWaits && !_game.getMapVisitMode()) {
        running = { lesson, steps: lesson.play() };
        advance();
      }
    },

    stepActionFinishedForToken(token) {
      if (running?.token === token) {
        advance();
      }
    },

    stepActionFinished() {
      this.stepActionFinishedForToken(running?.token ?? "");
    },

    setTutorialState(waits) {
      stepTutorialWaits = waits;
    },

    touchDown() {
      touching = true;
    },

    touchUp() {
      touching = false;
    },

    isEnabled: () => true,
    isActive: () => running !== null,
    isTouchDown: () => touching,
    canOldTutorialStart: () => running === null,

    // No lesson of the sample game needs these.
    syncWithOldTutorial() {},
    tutorialEventListener(event) {},
    processEvent(event) {},
    stepCompleted(item) {},
    heartbeat() {},
  };
})();
