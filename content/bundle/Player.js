const Player = (() => {
  const FIRST_REPORTING_LEVEL = 5;
  const REPORTS_PER_DAY = 3;
  const SECONDS_PER_DAY = 24 * 60 * 60;

  const today = () => Math.floor(_timestamp() / SECONDS_PER_DAY);

  function reportsToday() {
    const [day, count] = _getMetadata("reports.today").split(":").map(Number);
    return day === today() ? count : 0;
  }

  return {
    networkEventAdded(event) {
      QuestController.processEvent(event);
      PassRoadController.processEvent(event);
      PiggyBankController.processEvent(event);
    },

    levelUp(newLevel) {
      _log(`Reached level ${newLevel}.`);
      PiggyBankController.levelUp(newLevel);
    },

    canReportFraudAtCurrentLevel: () => _player.level >= FIRST_REPORTING_LEVEL,
    canPlayerReportFraudToday: () => reportsToday() < REPORTS_PER_DAY,

    playerHasReported() {
      _setMetadataAndSend("reports.today", `${today()}:${reportsToday() + 1}`);
    },

    getApiRateLimitCooldownAmount: () => 120,

    savePushNotificationToken(provider, token) {
      // Not under "push.token" itself, which the client fills with the token of its other push service.
      const key = `push.token.${provider}`;
      if (token && _getMetadata(key) !== token) {
        _setMetadataAndSend(key, token);
      }
    },
  };
})();
