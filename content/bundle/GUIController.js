const GUIController = {
  getGUIMaxAnimationItemCount: () => 8,
};
