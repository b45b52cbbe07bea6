const ChatController = {
  // A server may ask for a verified phone before a player writes in a chat; the sandbox does with --chat-needs-phone.
  canSendChatMessage: ({ playerId, phoneVerified, region }) =>
    _getMetadata("sandbox.chatNeedsPhone") === "1" && !phoneVerified
      ? { eligible: false, reason: "phone_verify_required" }
      : { eligible: true },
};
