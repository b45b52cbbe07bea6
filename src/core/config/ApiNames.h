#pragma once

namespace marnavo {

// The words of the server's API. Callers reach them through AppConfig.
struct ApiNames {
    // Paths, to be appended to AppController::baseURL().
    static constexpr char DEF_FIRE_EVENT[] = "event/fire";
    static constexpr char DEF_SYNC_TIME[] = "event/timesync";
    static constexpr char DEF_LOAD_URL[] = "player/load";
    static constexpr char DEF_REQUEST_CODE_URL[] = "player/requestCode";
    static constexpr char DEF_PROCEED_URL[] = "player/proceed";
    static constexpr char DEF_PROFILE_URL[] = "player/profile";
    static constexpr char DEF_SIGNIN_URL[] = "player/signin";
    static constexpr char DEF_VERIFYEMAIL_URL[] = "player/verifyEmail";
    static constexpr char DEF_SIGNUP_URL[] = "player/signup";
    static constexpr char DEF_VERIFYPHONE_URL[] = "player/verifyPhone";
    static constexpr char DEF_RECOVER_URL[] = "player/forget";
    static constexpr char DEF_VISIT_URL[] = "player/visit";
    static constexpr char DEF_LIKE_URL[] = "player/like";
    static constexpr char DEF_RANK_URL[] = "player/leaderboard";
    static constexpr char DEF_LOCALIZATION_URL[] = "player/localization";
    static constexpr char DEF_PLAYER_INFO[] = "player/playerinfo";
    static constexpr char DEF_GET_LIKES[] = "player/mylikes";
    static constexpr char DEF_REGISTER_SEASONPASS[] = "player/checkAndRegisterPlayerForSeasonPass";
    static constexpr char DEF_IS_REGISTER_SEASONPASS[] = "player/isPlayerRegisteredSeasonPass";
    static constexpr char DEF_GET_SEASONPASS[] = "player/getLastSeasonPassData";
    static constexpr char DEF_Player_SIGNOUT_ACCOUNTTYPE[] = "player/signout";
    static constexpr char DEF_Player_Extended_Record_By_Name[] = "player/playerExtendedRecordByName";
    static constexpr char DEF_REWARDED_AD_REMAINING_COUNT[] = "player/rewardedAdRemainingCount";
    static constexpr char DEF_SET_KOCHAVA_ID[] = "player/setKochavaId";
    static constexpr char DEF_SET_TENJIN_ID[] = "player/setTenjinId";
    static constexpr char DEF_SET_ATTRIBUTION_INFO[] = "player/setAttributionInfo";
    static constexpr char DEF_SET_FIREBASE_ID[] = "player/setFirebaseId";
    static constexpr char DEF_REPORT_FRAUD[] = "player/reportFraud";
    static constexpr char DEF_CREATE_TRIBE_URL[] = "tribe/create";
    static constexpr char DEF_TRIBE_EDIT_DESCRIPTION[] = "tribe/editdescription";
    static constexpr char DEF_GET_TRIBE_URL[] = "tribe/getmytribe";
    static constexpr char DEF_TRIBE_SEARCH_URL[] = "tribe/search";
    static constexpr char DEF_TRIBE_JOIN_REQUEST[] = "tribe/joinrequest";
    static constexpr char DEF_TRIBE_PROFILE_VIEW[] = "tribe/profile";
    static constexpr char DEF_TRIBE_PROFILE_VIEW_BY_ID[] = "tribe/profileById";
    static constexpr char DEF_TRIBE_PROFILE_VIEW_By_MEMBER_ID[] = "tribe/profileByMemberId";
    static constexpr char DEF_TRIBE_INVITATION[] = "tribe/invite";
    static constexpr char DEF_TRIBE_DECIDE_INVITE[] = "tribe/decideinvite";
    static constexpr char DEF_TRIBE_DECIDE_JOIN[] = "tribe/decidejoin";
    static constexpr char DEF_TRIBE_COOP_HISTORY[] = "tribe/coophistory";
    static constexpr char DEF_KICK_FROM_TRIBE[] = "tribe/kick";
    static constexpr char DEF_TRIBE_MEMBER_PROMOTE[] = "tribe/promote";
    static constexpr char DEF_TRIBE_MEMBER_DEMOTE[] = "tribe/demote";
    static constexpr char DEF_TRIBE_UPGRADE[] = "tribe/upgrade";
    static constexpr char DEF_OFFERS_URL[] = "offer/items";
    static constexpr char DEF_SHOP_ITEM_URL[] = "shop/items";
    static constexpr char DEF_ACCEPT_INVITATION_URL[] = "relation/invitedByFriend";
    static constexpr char DEF_REQUEST_INVITATION_URL[] = "relation/addFriend";
    static constexpr char DEF_REMOVE_INVITATION_URL[] = "relation/removeFriend";
    static constexpr char DEF_INBOX_LIST_URL[] = "inbox/list";
    static constexpr char DEF_RELATION_DECIDE_FRIENDSHIP_URL[] = "relation/decideFriendship";
    static constexpr char DEF_RELATION_GET_ALL_FRIENDS_URL[] = "relation/getAllFriends";
    static constexpr char DEF_RELATION_SEARCH_URL[] = "relation/search";
    static constexpr char DEF_INBOX_DELETE_MESSAGE_URL[] = "inbox/deleteMessage";
    static constexpr char DEF_REQUEST_FOR_DONATION[] = "donation/requestForDonation";
    static constexpr char DEF_DONATE_ONE_ITEM[] = "donation/donateOneItem";
    static constexpr char DEF_DONATION_COLLECT_BY_ID[] = "donation/collectById";
    static constexpr char DEF_DONATION_GET_CURRENT[] = "donation/getCurrent";
    static constexpr char DEF_DONATION_GET_MY_TRIBE_ACTIVE_DONATION_REQUESTS[] =
        "donation/getMyTribeActiveDonationRequests";
    static constexpr char DEF_COOP_ENROLL[] = "coop/enroll";
    static constexpr char DEF_COOP_CHOOSE[] = "coop/choose";
    static constexpr char DEF_GET_CURRENT_COOP[] = "coop/current";
    static constexpr char DEF_UPDATE_PROT_DATA[] = "coop/updateportdata";
    static constexpr char DEF_COLLECT_REWARD[] = "coop/collectreward";
    static constexpr char DEF_COOP_SHOUT[] = "coop/shout";
    static constexpr char DEF_HARBOR_ENROLL[] = "harbor/enroll";
    static constexpr char DEF_HARBOR_SKIP_DELAY_AND_ENROLL[] = "harbor/skipDelayAndEnroll";
    static constexpr char DEF_HARBOR_PULL_DATA[] = "harbor/pullData";
    static constexpr char DEF_HARBOR_COLLECT_REWARD[] = "harbor/collectReward";
    static constexpr char DEF_ADS_CAN_WATCH_ANY_MORE_VIDEO_ADS_TODAY[] = "ads/canWatchAnyMoreVideoAdsToday";
    static constexpr char DEF_ADS_NEXT_TIME_SKIP_VIDEO_ADS_TIME[] = "ads/getNextTimeSkipVideoAdsTime";
    static constexpr char DEF_DYNAMIC_ASSETS[] = "settings/getGraphics";

    // Parameters of forms, game events and links.
    static constexpr char DEF_INVITATION_CODE[] = "code";
    static constexpr char DEF_LEADERBOARD_MEASURE[] = "measure";
    static constexpr char DEF_BUILDING_X[] = "x";
    static constexpr char DEF_BUILDING_Z[] = "y";
    static constexpr char DEF_BUILDING_TYPE[] = "building";
    static constexpr char DEF_BUILDING_ID[] = "buildingId";
    static constexpr char DEF_BUILDING_VARIATION[] = "variation";
    static constexpr char DEF_CONSUMED_GEM[] = "gems";
    static constexpr char DEF_CURRENT_GEM[] = "cgem";
    static constexpr char DEF_PRODUCT_NAME[] = "product";
    static constexpr char DEF_RESOURCE_NAME[] = "resource";
    static constexpr char DEF_PRODUCT_AMOUNT[] = "amount";
    static constexpr char DEF_OFFER_PRICE[] = "price";
    static constexpr char DEF_OFFER_ID[] = "offerId";
    static constexpr char DEF_ORDER_INDEX[] = "orderIndex";
    static constexpr char DEF_HUNTER_ID[] = "hunterId";
    static constexpr char DEF_QUEUE_ID[] = "queueId";
    static constexpr char DEF_QUEUE_TEMP_ID[] = "tempId";
    static constexpr char DEF_DEALER_REMAINING_TIME[] = "remainingTime";
    static constexpr char DEF_MISSION_TYPE[] = "missionType";
    static constexpr char DEF_CARGO_INDEX[] = "cargoIndex";
    static constexpr char DEF_OFFERS_FILTER_VALUE[] = "filter";
    static constexpr char DEF_OFFERS_INDEX_VALUE[] = "indexValue";
    static constexpr char DEF_OFFERS_LENGTH_VALUE[] = "lengthValue";
    static constexpr char DEF_NAME[] = "name";
    static constexpr char DEF_TRIBE_MEMEBER_ID[] = "tribeMemberId";
    static constexpr char DEF_LEVEL[] = "level";
    static constexpr char DEF_DESCRIPTION[] = "description";
    static constexpr char DEF_STATUS[] = "status";
    static constexpr char DEF_TARGET_PLAYER_ID[] = "targetPlayerId";
    static constexpr char DEF_DEVICE_UDID[] = "udid";
    static constexpr char DEF_RESTORE_KEY[] = "restoreCode";
    static constexpr char DEF_SALT[] = "salt";
    static constexpr char DEF_EVENT_Key[] = "eventName";
    static constexpr char DEF_TIME_STAMP[] = "timestamp";
    static constexpr char DEF_TUTORIALSTEP_WHICH[] = "which";
    static constexpr char DEF_EMAIL[] = "email";
    static constexpr char DEF_CLIENT_VERSION_PARAM[] = "version";
    static constexpr char DEF_ORDERLINE_ID[] = "orderLineId";
    static constexpr char DEF_SHIP_TYPE[] = "shipType";
    static constexpr char DEF_SEND_GIFT_TO_PLAYER_ID[] = "toPlayerId";
    static constexpr char DEF_FIREND_PLAYER_ID[] = "friendPlayerId";
    static constexpr char DEF_FIREND_PLAYER_NAME[] = "friendPlayerName";
    static constexpr char DEF_TRIBE_ID[] = "tribeId";
    static constexpr char DEF_DECISION[] = "decision";
    static constexpr char DEF_TRIBE_APPLICANT_ID[] = "applicantId";
    static constexpr char DEF_MAP_VISIT_URL_KEY[] = "mapvisit";
    static constexpr char DEF_PLAYER_URL_KEY[] = "playerName";
    static constexpr char DEF_Profile_Player_Name[] = "playername";
    static constexpr char DEF_WATCHED_TAPSELL_VIDEO[] = "videoGemsGained";

    // Default version thresholds.
    static constexpr char DEF_FORCE_VERSION[] = "0.8.5";
    static constexpr char DEF_NOTICE_VERSION[] = "0.9.0";
};

} // namespace marnavo
