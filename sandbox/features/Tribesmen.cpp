// The simulated tribes and what their members do for a player among them: they join a new tribe, take those who ask
// to join an open one, write now and then and answer the player's lines, and post requests of their own. Their numbers
// are in features/tribes.table; each has a language of its own, mostly that of its tribe, and writes in the tribe's,
// which is the one that its creator spoke when it was founded.

#include "base/Format.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"

#include <optional>
#include <string_view>
#include <vector>

namespace marnavo::sandbox {
namespace {

constexpr std::string_view languageKey = "sandbox.language";
constexpr const char* languages[] = {"fa_IR", "en_US", "ar_SA", "tr_TR", "ru_RU"};
constexpr int languageCount = std::size(languages);
// The id of the first simulated tribesman; those below are the world's other players.
constexpr std::int64_t firstTribesman = 110;
// A greeting answers a line of the player at most this often in one tribe.
constexpr int greetingPause = 60;

struct TribeCast {
    const char* name;
    const char* description;
    int language;
    int status;
    int level;
};

constexpr TribeCast tribeCast[] = {
    {"کاروان زعفران",
     "بازرگانان مهربان شهرهای کویر. هر روز به هم کمک می‌کنیم.", 0, 0, 2},
    {"Harvest Moon", "Friendly farmers. We donate every day and chat a lot.", 1, 0, 1},
    {"نخل الواحة", "قبيلة هادئة تحب الزراعة والتجارة.", 2, 2, 1},
    {"Bereket Ambarı", "Her gün bağış yapan aktif çiftçiler.", 3, 0, 2},
    {"Степные ветры", "Дружное племя. Помогаем друг другу каждый день.", 4, 1, 1},
    {"شیرازیان", "برای بازیکنان فعال از سطح ۱۰ به بالا.", 0, 2, 3},
    {"Golden Wheat", "We trade, we build, we help. Everyone is welcome!", 1, 0, 1},
    {"Dostluk Köprüsü", "Yeni oyunculara kapımız her zaman açık.", 3, 0, 1},
};

// Of each language, in the order of `languages`.
constexpr int namesPerLanguage = 16;
constexpr const char* tribesmanNames[languageCount][namesPerLanguage] = {
    {"آرش", "نیلوفر", "بهرام", "مهسا", "سیاوش", "پریسا", "کاوه", "ترانه", "فرهاد", "یاسمن", "بابک", "شیوا", "رستم",
     "گلاره", "داریوش", "مهتاب"},
    {"Harry", "Amelia", "Jack", "Olivia", "George", "Isla", "Noah", "Freya", "Leo", "Ruby", "Oscar", "Poppy", "Alfie",
     "Daisy", "Archie", "Florence"},
    {"أحمد", "فاطمة", "يوسف", "مريم", "خالد", "نور", "عمر", "سلمى", "كريم", "هدى", "طارق", "ريم", "ماجد", "لينا",
     "زياد", "جميلة"},
    {"Emre", "Zeynep", "Mert", "Ayşe", "Can", "Defne", "Burak", "Ece", "Kerem", "Selin", "Onur", "Melis", "Tolga",
     "Derya", "Serkan", "Gizem"},
    {"Иван", "Ольга", "Сергей", "Мария", "Алексей", "Наталья", "Михаил", "Ксения", "Павел", "Вера", "Андрей", "Татьяна",
     "Николай", "Светлана", "Юрий", "Дарья"},
};

// What the chat shows is only Persian and Arabic letters, Cyrillic and plain ASCII, so the Turkish lines are typed
// as many players type them, without the letters that it drops.
constexpr const char* lines[languageCount][8] = {
    {"سلام به همه! امروز کسی گندم اضافه داره؟", "من تازه نانوایی خودم را ارتقا دادم.", "کسی میدونه کشتی بعدی کی میاد؟",
     "بچهها ممنون بابت کمکها، عالی بودید.", "امروز سفارشهای بازار خیلی خوب بود.",
     "دارم انبارم رو بزرگتر میکنم، کمی کمک لازم دارم.", "شب بخیر، فردا دوباره سر میزنم.",
     "یه درخواست گذاشتم، اگه تونستید کمک کنید."},
    {"Hi all! Does anyone have spare wheat today?", "I just upgraded my bakery.",
     "Does anyone know when the next ship comes in?", "Thanks for all the help, everyone.",
     "The market orders were great today.", "I'm making my warehouse bigger, could use some help.",
     "Good night, I'll be back tomorrow.", "I posted a request, help if you can."},
    {"مرحبا بالجميع! هل لدى أحد قمح إضافي اليوم؟", "لقد طورت المخبز للتو.", "هل يعرف أحد متى تصل السفينة القادمة؟",
     "شكرا للجميع على المساعدة.", "طلبات السوق كانت رائعة اليوم.", "أوسع المستودع الآن، أحتاج بعض المساعدة.",
     "تصبحون على خير، سأعود غدا.", "وضعت طلبا، ساعدوني إن استطعتم."},
    {"Herkese selam! Bugun fazla bugdayi olan var mi?", "Firinimi yeni yukselttim.",
     "Sonraki gemi ne zaman geliyor, bilen var mi?", "Yardimlariniz icin hepinize tesekkurler.",
     "Bugun pazar siparisleri cok iyiydi.", "Depomu buyutuyorum, biraz yardim iyi olur.",
     "Iyi geceler, yarin yine ugrarim.", "Bir istek biraktim, yapabilirseniz yardim edin."},
    {"Всем привет! У кого-нибудь есть лишняя пшеница?", "Я только что улучшил свою пекарню.",
     "Кто знает, когда придёт следующий корабль?", "Спасибо всем за помощь!", "Сегодня на рынке были отличные заказы.",
     "Расширяю склад, помощь не помешает.", "Спокойной ночи, завтра загляну снова.",
     "Я оставил запрос, помогите, если можете."},
};

constexpr const char* greetings[languageCount][4] = {
    {"سلام! خوش اومدی.", "سلام رفیق، چطوری؟", "درود! خوبی؟", "سلام، چه خبر؟"},
    {"Hi! Welcome back.", "Hello friend, how are you?", "Hey there!", "Hi, what's new?"},
    {"أهلا! مرحبا بعودتك.", "مرحبا يا صديقي، كيف حالك؟", "أهلا وسهلا!", "مرحبا، ما الجديد؟"},
    {"Selam! Tekrar hos geldin.", "Merhaba dostum, nasilsin?", "Selam!", "Merhaba, ne var ne yok?"},
    {"Привет! С возвращением.", "Привет, друг, как дела?", "Здравствуй!", "Привет, что нового?"},
};

int LanguageNumber(const std::string& language) {
    const auto found = std::ranges::find(languages, language);
    return found == std::end(languages) ? 0 : static_cast<int>(found - std::begin(languages));
}

// The same for the same seed, subject and time.
Dice Chance(Sandbox& sandbox, std::int64_t subject, int time) {
    const std::uint64_t seed = sandbox.options().seed;
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),    static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(subject), static_cast<std::uint32_t>(subject >> 32),
                           static_cast<std::uint32_t>(time),    0x7472u};
    return Dice(std::mt19937_64(sequence));
}

int Between(Dice& dice, std::pair<int, int> range) {
    return dice.Between(range.first, range.second);
}

std::vector<std::int64_t> MembersOf(Sandbox& sandbox, std::int64_t tribeId, bool simulated) {
    std::vector<std::int64_t> found;
    for (const auto& row :
         sandbox.database().Run("SELECT player FROM members WHERE tribe = ? ORDER BY player", {tribeId}))
        if (const std::int64_t id = row[0].As<std::int64_t>(); OtherPlayers::IsOne(id) == simulated)
            found.push_back(id);
    return found;
}

// The player whom the members write to: the one of the tribe who was seen last, if one is still active.
std::optional<std::int64_t> ActivePlayer(Sandbox& sandbox, std::int64_t tribeId) {
    std::optional<std::int64_t> latest;
    for (const std::int64_t id : MembersOf(sandbox, tribeId, false))
        if (IsActive(sandbox, id) && (!latest || sandbox.LastSeen(id) > sandbox.LastSeen(*latest)))
            latest = id;
    return latest;
}

// The language that its creator spoke when it was founded, in which every member writes there, whatever it would
// write elsewhere and whatever the creator speaks by now.
int TribeLanguage(Sandbox& sandbox, std::int64_t tribeId) {
    Database& database = sandbox.database();
    if (const auto kept = database.Value("SELECT language FROM tribes WHERE id = ?", {tribeId}).Get<std::string>())
        return LanguageNumber(*kept);
    // A tribe founded before tribes kept their language keeps the one that its creator speaks now.
    const auto creator = database.Value("SELECT creator FROM tribes WHERE id = ?", {tribeId}).Get<std::int64_t>();
    const int language = creator && sandbox.players().Exists(*creator) ? LanguageOfPlayer(sandbox, *creator) : 0;
    database.Run("UPDATE tribes SET language = ? WHERE id = ?", {std::string(languages[language]), tribeId});
    return language;
}

void Say(Sandbox& sandbox, std::int64_t tribeId, std::int64_t speaker, const std::string& text) {
    sandbox.Publish(TribeTopic(tribeId), ServerMessage(sandbox, MemberRecord(sandbox, speaker), text));
}

bool InTribe(Sandbox& sandbox, std::int64_t playerId, std::int64_t tribeId) {
    const auto found = MembershipOf(sandbox, playerId);
    return found && found->tribe == tribeId;
}

// One of the tribe's simulated members, whom chance picks; none when it has none.
std::optional<std::int64_t> AnyMember(Sandbox& sandbox, Dice& dice, std::int64_t tribeId, std::int64_t besides = 0) {
    std::vector<std::int64_t> members = MembersOf(sandbox, tribeId, true);
    std::erase(members, besides);
    if (members.empty())
        return std::nullopt;
    return members[dice.Below(CountOf(members))];
}

void PlanNext(Sandbox& sandbox, std::string_view reaction, std::int64_t tribeId, std::string_view row, int now) {
    auto dice = Chance(sandbox, tribeId, now);
    if (const auto actor = AnyMember(sandbox, dice, tribeId))
        sandbox.otherPlayers().Plan(*actor, reaction, now + Between(dice, TribeLife(sandbox, row)), tribeId);
}

void PopulateTribes(Sandbox& sandbox, int now) {
    Database& database = sandbox.database();
    if (!database.Value("SELECT 1 FROM tribes WHERE simulated = 1 LIMIT 1").isNull())
        return;
    constexpr int day = 86400;
    auto dice = Chance(sandbox, 0, 0);
    const int count = std::min(Between(dice, TribeLife(sandbox, "tribesInWorld")), CountOf(tribeCast));
    int namesUsed[languageCount] = {};
    std::int64_t next = firstTribesman;
    for (int index = 0; index < count; ++index) {
        const TribeCast& cast = tribeCast[index];
        // No more than the tribe's level allows.
        const int size =
            std::min(Between(dice, TribeLife(sandbox, "tribeMembers")),
                     sandbox.Rule("tribe", "maxMembersLimitByLevel", {{"tribeLevel", cast.level}}).AsInt());
        const int founded = now - (count - index) * 30 * day;
        const std::int64_t tribeId = NewTribeId(sandbox);
        database.Run("INSERT INTO tribes (id, name, description, level, score, status, creator, createdAt, "
                     "changedAt, simulated, language) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)",
                     {tribeId, std::string(cast.name), std::string(cast.description), cast.level, dice.Below(5000),
                      cast.status, next, founded, now - dice.Below(day), std::string(languages[cast.language])});
        for (int place = 0; place < size; ++place, ++next) {
            // The creator and every second member speak the tribe's language, the others Persian, as in a game that
            // most of its players play in Persian. Names are of their own language until every one is taken.
            const int language = place % 2 == 0 ? cast.language : 0;
            int names = language;
            if (namesUsed[names] >= namesPerLanguage)
                names = static_cast<int>(std::ranges::min_element(namesUsed) - std::begin(namesUsed));
            sandbox.otherPlayers().Enlist(next, tribesmanNames[names][namesUsed[names]++ % namesPerLanguage], now,
                                          languages[language]);
            const TribeRole role = place == 0 ? creator : place <= size / 4 ? elder : member;
            database.Run("INSERT INTO members (player, tribe, role, donations, joinedAt) VALUES (?, ?, ?, ?, ?)",
                         {next, tribeId, role, dice.Below(200), founded + place * day});
        }
    }
}

// Whether the turn that the mark names has come: none was taken, or the last one `pause` seconds or more ago.
bool TurnHasCome(Sandbox& sandbox, const std::string& mark, int pause, int now) {
    const auto last = sandbox.database().Value("SELECT last FROM serials WHERE name = ?", {mark}).Get<std::int64_t>();
    return !last || now - *last >= pause;
}

void TakeTurn(Sandbox& sandbox, const std::string& mark, int now) {
    sandbox.database().Run("INSERT INTO serials VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET last = excluded.last",
                           {mark, now});
}

// One of the ones whose turn has come, at random, whose turn is then taken; none if there are none.
std::optional<std::int64_t> TakeTurnOfOne(Deed& deed, const std::vector<std::int64_t>& ones, std::string_view turn) {
    if (ones.empty())
        return std::nullopt;
    const std::int64_t one = ones[deed.Pick(CountOf(ones))];
    TakeTurn(deed.sandbox, Format("{0}{1}", turn, one), deed.time);
    return one;
}

bool MayHaveATribe(Sandbox& sandbox, std::int64_t playerId) {
    return sandbox.players().BriefOf(playerId).level >= sandbox.Rule("tribe", "unlockLevel").AsInt();
}

// A creator or an elder of a simulated tribe with room asks a player who plays just now and has no tribe to join it:
// a player has one invitation at a time, at most one in tribeInvitation seconds, and never two of one tribe.
void InviteAPlayer(Deed& deed) {
    Sandbox& sandbox = deed.sandbox;
    const auto mine = MembershipOf(sandbox, deed.actor);
    if (!mine || mine->role < elder || IsFull(sandbox, mine->tribe))
        return;
    const int pause = TribeLife(sandbox, "tribeInvitation").first;
    std::vector<std::int64_t> players;
    for (const std::int64_t id : sandbox.players().Ids())
        if (!OtherPlayers::IsOne(id) && IsActive(sandbox, id) && !MembershipOf(sandbox, id) &&
            MayHaveATribe(sandbox, id) && TurnHasCome(sandbox, Format("invitation{0}", id), pause, deed.time) &&
            sandbox.database()
                .Value("SELECT 1 FROM invitations WHERE player = ? AND tribe = ?", {id, mine->tribe})
                .isNull() &&
            sandbox.database()
                .Value("SELECT 1 FROM inbox WHERE player = ? AND kind = ?",
                       {id, static_cast<std::int64_t>(InboxKind::inviteToTribe)})
                .isNull())
            players.push_back(id);
    const auto invited = TakeTurnOfOne(deed, players, "invitation");
    if (!invited)
        return;
    InviteToTribe(sandbox, deed.actor, *invited);
    sandbox.Log(
        Format("{0} invites {1} to a tribe", *deed.city().data().name, sandbox.players().BriefOf(*invited).name));
}

// A simulated player without a tribe asks to join a tribe with room whose creator or elder is a player who plays just
// now; such a tribe hears one in tribeJoinAsk seconds at most.
void AskToJoinAPlayersTribe(Deed& deed) {
    Sandbox& sandbox = deed.sandbox;
    if (MembershipOf(sandbox, deed.actor) || !MayHaveATribe(sandbox, deed.actor))
        return;
    const int pause = TribeLife(sandbox, "tribeJoinAsk").first;
    std::vector<std::int64_t> tribes;
    for (const auto& row :
         sandbox.database().Run("SELECT tribe, player FROM members WHERE role >= ? ORDER BY tribe, player", {elder}))
        if (const std::int64_t tribeId = row[0].As<std::int64_t>(), decider = row[1].As<std::int64_t>();
            !OtherPlayers::IsOne(decider) && IsActive(sandbox, decider) && std::ranges::count(tribes, tribeId) == 0 &&
            !IsFull(sandbox, tribeId) && TurnHasCome(sandbox, Format("joinAsk{0}", tribeId), pause, deed.time))
            tribes.push_back(tribeId);
    const auto tribeId = TakeTurnOfOne(deed, tribes, "joinAsk");
    if (!tribeId)
        return;
    AskToJoin(sandbox, deed.actor, *tribeId);
    sandbox.Log(Format("{0} asks to join {1}", *deed.city().data().name, *FindTribe(sandbox, *tribeId)->name));
}

// A free simulated player joins the player's new tribe.
void JoinNewTribe(Deed& deed) {
    if (MembershipOf(deed.sandbox, deed.actor) || IsFull(deed.sandbox, deed.subject))
        return;
    AddMember(deed.sandbox, deed.subject, deed.actor, member);
}

// A simulated member of an open tribe takes the player who asked.
void TakeApplicant(Deed& deed) {
    const auto mine = MembershipOf(deed.sandbox, deed.actor);
    const std::int64_t applicant = deed.subject;
    if (!mine || MembershipOf(deed.sandbox, applicant) || IsFull(deed.sandbox, mine->tribe) ||
        deed.sandbox.database()
            .Value("SELECT 1 FROM joins WHERE player = ? AND tribe = ?", {applicant, mine->tribe})
            .isNull())
        return;
    AddMember(deed.sandbox, mine->tribe, applicant, member);
    AnswerApplicant(deed.sandbox, deed.actor, applicant, mine->tribe, true);
}

// The player to whom the actor speaks in the tribe of the deed's subject, while both are in it and the player is there.
std::optional<std::int64_t> Listener(Deed& deed) {
    const auto listener = ActivePlayer(deed.sandbox, deed.subject);
    return listener && InTribe(deed.sandbox, deed.actor, deed.subject) ? listener : std::nullopt;
}

// One turn of a reaction that comes back for as long as a player who is no simulated one belongs to the tribe.
bool Recur(Deed& deed, std::string_view reaction, std::string_view row) {
    if (MembersOf(deed.sandbox, deed.subject, false).empty())
        return false;
    PlanNext(deed.sandbox, reaction, deed.subject, row, deed.time);
    return true;
}

// A line now and then while the player is there, and now and then a member who leaves instead.
void WriteALine(Deed& deed) {
    const std::int64_t tribeId = deed.subject;
    const auto listener = Recur(deed, "tribeLine", "tribeChatLine") ? Listener(deed) : std::nullopt;
    if (!listener)
        return;
    const auto [chances, outOf] = TribeLife(deed.sandbox, "tribeLeaving");
    if (deed.Pick(std::max(outOf, 1)) < chances && MembersOf(deed.sandbox, tribeId, true).size() > 1) {
        LeaveTribe(deed.sandbox, deed.actor);
        return;
    }
    const int language = TribeLanguage(deed.sandbox, tribeId);
    Say(deed.sandbox, tribeId, deed.actor, lines[language][deed.Pick(std::size(lines[language]))]);
}

void Greet(Deed& deed) {
    if (Listener(deed)) {
        const int language = TribeLanguage(deed.sandbox, deed.subject);
        Say(deed.sandbox, deed.subject, deed.actor, greetings[language][deed.Pick(std::size(greetings[language]))]);
    }
}

// A member asks for one of the goods that the player makes, unless it is still waiting for its last request.
void AskForGoods(Deed& deed) {
    const auto listener = Recur(deed, "tribeRequest", "tribeOwnRequest") ? Listener(deed) : std::nullopt;
    if (!listener)
        return;
    City city = deed.sandbox.OpenCity(*listener);
    std::vector<std::string> goods = city.rules().GetAllInstancesOfModel("product");
    std::erase_if(goods, [&](const std::string& good) { return !CanMake(city, good); });
    if (!goods.empty())
        PostRequest(deed.sandbox, deed.actor, ItemNamed(goods[deed.Pick(CountOf(goods))]), deed.time);
}

// Once a minute at most, a member answers the player's own line.
void HearLine(Sandbox& sandbox, const std::string& topic, const ChatMessageData& message) {
    if (message.donationRequest || message.message.empty() || message.message.front() == '[')
        return;
    const auto speaker = MembershipOf(sandbox, message.player->id);
    if (!speaker || topic != TribeTopic(speaker->tribe) ||
        sandbox.otherPlayers().IsPlanned("tribeGreeting", speaker->tribe))
        return;
    const std::string mark = Format("greeting{0}", speaker->tribe);
    const int now = Now();
    if (!TurnHasCome(sandbox, mark, greetingPause, now))
        return;
    TakeTurn(sandbox, mark, now);
    auto dice = Chance(sandbox, speaker->tribe, now);
    if (const auto actor = AnyMember(sandbox, dice, speaker->tribe))
        sandbox.otherPlayers().Plan(*actor, "tribeGreeting", now + Between(dice, TribeLife(sandbox, "tribeGreeting")),
                                    speaker->tribe);
}

} // namespace

int LanguageOfPlayer(Sandbox& sandbox, std::int64_t playerId) {
    return LanguageNumber(LanguageOf(sandbox.OpenCity(playerId)));
}

void SetLanguage(City& city, const std::string& language) {
    if (std::ranges::find(languages, language) != std::end(languages))
        city.profile().Set(languageKey, language);
}

std::string LanguageOf(const City& city) {
    return languages[LanguageNumber(city.profile().GetOr(languageKey))];
}

std::pair<int, int> TribeLife(Sandbox& sandbox, std::string_view row) {
    return {sandbox.Rule(row, "least").AsInt(), sandbox.Rule(row, "most").AsInt()};
}

bool IsActive(Sandbox& sandbox, std::int64_t playerId) {
    const int seen = sandbox.LastSeen(playerId);
    return seen > 0 && Now() - seen <= TribeLife(sandbox, "tribeActiveWindow").second;
}

void PlanFirstMembers(Sandbox& sandbox, std::int64_t tribeId, int now) {
    auto dice = Chance(sandbox, tribeId, now);
    std::vector<std::int64_t> free;
    for (const std::int64_t id : sandbox.otherPlayers().ids())
        if (!MembershipOf(sandbox, id))
            free.push_back(id);
    const int count = Between(dice, TribeLife(sandbox, "tribeFirstMembers"));
    for (int joined = 0; joined < count && !free.empty(); ++joined) {
        const int pick = dice.Below(CountOf(free));
        sandbox.otherPlayers().Plan(free[pick], "tribeJoin",
                                    now + Between(dice, TribeLife(sandbox, "tribeFirstMemberWait")), tribeId);
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void PlanJoinAnswer(Sandbox& sandbox, std::int64_t tribeId, std::int64_t playerId, int now) {
    auto dice = Chance(sandbox, playerId, now);
    const auto members = MembersOf(sandbox, tribeId, true);
    const auto creatorId = FindTribe(sandbox, tribeId)->creatorPlayerId;
    // A tribe of real players alone takes the player at once, in its creator's name.
    if (members.empty()) {
        AddMember(sandbox, tribeId, playerId, member);
        if (sandbox.players().Exists(creatorId))
            AnswerApplicant(sandbox, creatorId, playerId, tribeId, true);
        return;
    }
    // The creator answers, if it is one of them.
    const std::int64_t actor =
        std::ranges::count(members, creatorId) > 0 ? creatorId : members[dice.Below(CountOf(members))];
    sandbox.otherPlayers().Plan(actor, "tribeTake", now + Between(dice, TribeLife(sandbox, "tribeJoinAnswer")),
                                playerId);
}

void PlanTribeLife(Sandbox& sandbox, std::int64_t tribeId, int now) {
    if (MembersOf(sandbox, tribeId, false).empty())
        return;
    if (!sandbox.otherPlayers().IsPlanned("tribeLine", tribeId))
        PlanNext(sandbox, "tribeLine", tribeId, "tribeChatLine", now);
    if (!sandbox.otherPlayers().IsPlanned("tribeRequest", tribeId))
        PlanNext(sandbox, "tribeRequest", tribeId, "tribeFirstRequest", now);
}

void PlanDonations(Sandbox& sandbox, std::int64_t requestId, int now) {
    const auto rows = sandbox.database().Run("SELECT tribe, owner FROM donations WHERE id = ?", {requestId});
    if (rows.empty() || OtherPlayers::IsOne(rows[0][1].As<std::int64_t>()))
        return;
    auto dice = Chance(sandbox, requestId, now);
    if (const auto donor = AnyMember(sandbox, dice, rows[0][0].As<std::int64_t>()))
        sandbox.otherPlayers().Plan(*donor, "tribeDonate", now + Between(dice, TribeLife(sandbox, "tribeDonation")),
                                    requestId);
}

void AddTribesmen(Handlers& handlers) {
    handlers.populations.push_back(PopulateTribes);
    handlers.reactions["tribeJoin"] = JoinNewTribe;
    handlers.reactions["tribeTake"] = TakeApplicant;
    handlers.reactions["tribeLine"] = WriteALine;
    handlers.reactions["tribeGreeting"] = Greet;
    handlers.reactions["tribeRequest"] = AskForGoods;
    handlers.acts["tribeInvite"] = InviteAPlayer;
    handlers.acts["tribeJoinAsk"] = AskToJoinAPlayersTribe;
    handlers.heard.push_back(HearLine);
}

} // namespace marnavo::sandbox
