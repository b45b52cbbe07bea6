// The perks of the season pass, from SEASON_PERKS: each is on for those who bought the pass, until its season ends.
const PerkController = (() => {
  const unlocked = () => SeasonPassController.isSeasonPassPurchased();
  const enabled = () => SeasonPassController.isPlayerRegistered();

  return {
    isPerkSystemEnabled: () => true,
    isPerkEnabled: (perkName) => perkName in SEASON_PERKS && enabled(),
    isPerkUnlocked: (perkName) => perkName in SEASON_PERKS && enabled() && unlocked(),
    getAllPerks: () =>
      Object.keys(SEASON_PERKS).map((name) => ({ name, isEnabled: enabled(), isUnlocked: enabled() && unlocked() })),
    // What the perk adds, for the warehouse's capacity.
    bonus: (perkName) => (PerkController.isPerkUnlocked(perkName) ? SEASON_PERKS[perkName].bonus : 0),
  };
})();
