// Perks come with a season pass, which the sample game does not sell.
const PerkController = {
  isPerkSystemEnabled: () => false,
  isPerkEnabled: (perkName) => false,
  isPerkUnlocked: (perkName) => false,
  getAllPerks: () => [],
};
