/*
 * Sends signed requests and brings back decoded replies. SendServerMsg() wraps a request in an
 * Exchange, send() signs and posts it, and complete() either decodes the body and runs the
 * callback or hands the exchange to Net_DelayRetry(), which leads back to send(). NetRetryTimes is
 * one counter shared by the exchanges: a failure raises it and a success clears it. Completions
 * and retries hang on `pending`, so ending that span in abandonRequests() stops them together.
 */
#include "net/request.h"

#include "base/log.h"
#include "base/url.h"
#include "core/app_base.h"
#include "core/clock.h"
#include "core/memory.h"
#include "core/run_state.h"
#include "data/json.h"
#include "data/reply_text.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "engine/scene/stage.h"
#include "net/saved_accounts.h"
#include "rules/signing.h"
#include "widgets/notices.h"

namespace tess {
namespace {

constexpr double kRetrySeconds = 1;
constexpr int kMostBlockingRetries = 2;
constexpr auto kMask = "masked";

struct Exchange {
    Value params;
    ReplyCallback callback;
    std::optional<Blocking> blocking;
    // The same in every attempt, so that the server knows a request that it has carried out already.
    std::string id;
};

// Every completion and every retry is tied to this.
Span pending;
const bool resets = resetWithRunState(abandonRequests);

void giveUp() {
    abandonRequests();
    CleanMemery();
    NetRetryTimes = 0;
    // A server that was restarted would not accept even a registration signed with the old token.
    LoginToken.clear();
    // The way to the next login must not lead through a game server that cannot be reached.
    GameServerUrl = LoginServerUrl;
    if (App) App->enterScene("StartScene");
}

const std::string& endpointOf(const std::string& act) {
    const bool ofLogin = act == "register" || act == "login" || act == "checkGameServerAccount" || act == "notice";
    return ofLogin ? LoginServerUrl : GameServerUrl;
}

std::string addressOf(const Value& params, std::string_view token, int64_t time) {
    return fmt::format("{}?token={}&tm={}&ver={}&params={}", endpointOf(params["act"].text()), token, time, ClientVer,
                       urlEncode(toJson(params)));
}

std::string newRequestId() {
    static int64_t count = 0;
    // The counter separates requests made in the same second, as in "5000-1" and "5000-2"; the
    // time separates them from those of an earlier run, where the counter also began at 1.
    return fmt::format("{}-{}", static_cast<int64_t>(GetTime()), ++count);
}

// Works on its own copy of the parameters, so the masking does not reach the record that is sent.
// The has() test keeps it from adding fields that the request lacks.
void logRequest(Value params, int64_t time) {
    for (const char* credential : {"passwd", "loginToken", "openId"})
        if (params.has(credential)) params.set(credential, kMask);
    logInfo("Request {} to {}", toJson(params), addressOf(params, kMask, time));
}

void send(const Exchange& exchange);

void complete(const Exchange& exchange, const HttpResponse& response) {
    // Done before the status is tested, because send() shows the overlay again on a retry.
    if (exchange.blocking && NowRunScene) NowRunScene->hideLoading();
    if (!response.succeeded()) {
        logInfo("{}/{} failed with status {} after {} retries. {}", exchange.params["mod"], exchange.params["act"],
                response.status, NetRetryTimes, response.error);
        return Net_DelayRetry([exchange] { send(exchange); });
    }
    // Cleared before the callback, so that requests sent from there start with a fresh count.
    NetRetryTimes = 0;
    const Reply reply = Net_GetFixedPack(response.body);
    if (exchange.callback) exchange.callback(reply);
}

void send(const Exchange& exchange) {
    // Starting from 0, a blocking exchange is posted at counts 0, 1 and 2; at 3 the game gives up
    // instead of posting.
    if (exchange.blocking && NetRetryTimes > kMostBlockingRetries) return giveUp();
    if (exchange.blocking && NowRunScene)
        NowRunScene->showLoading(NetRetryTimes > 0 ? L("Txt_Net_Error", NetRetryTimes)
                                                   : exchange.blocking->loadingText.value_or(""));

    // Taken anew in each attempt, and the signature with it, while params and id stay the same.
    const auto time = static_cast<int64_t>(GetTime());
    logRequest(exchange.params, time);
    platform().http->send({.method = HttpRequest::Method::Post,
                           .url = addressOf(exchange.params, makeToken(LoginToken, time), time) + "&id=" + exchange.id},
                          pending.guard([exchange](const HttpResponse& response) { complete(exchange, response); }));
}

}  // namespace

Request::Request(std::string_view mod, std::string_view act, std::initializer_list<Value::Entry> fields)
    : record_(Value::record({{"mod", mod}, {"act", act}})) {
    record_.merge(Value::record(fields));
}

Request& Request::set(std::string_view field, Value value) {
    record_.set(field, std::move(value));
    return *this;
}

bool Reply::succeeded() const {
    return code() == Server_Code_Success;
}

std::optional<std::string> Reply::errorText() const {
    const std::string key = code().text();
    if (!key.starts_with("Err_")) return std::nullopt;
    // A key with no text, or an empty one, still tells the player something: the general error
    // text, a colon and the key.
    const std::string text = HasText(key).value_or("");
    return text.empty() ? L("Err_Sys") + ":" + key : text;
}

void SendServerMsg(Request request, ReplyCallback callback, std::optional<Blocking> blocking) {
    // Settled here once, so a retry keeps this uuid even if the current account changes meanwhile.
    if (const SavedAccount* account = UserInfo.current(); account && !request.record().has("uuid"))
        request.set("uuid", account->uuid);
    send({request.record(), std::move(callback), std::move(blocking), newRequestId()});
}

void abandonRequests() {
    pending.end();
}

std::string makeToken(const std::string& loginToken, int64_t time) {
    return requestToken(app_key, loginToken, time);
}

void Net_DelayRetry(std::function<void()> resend) {
    // With a NetConnectMaxNum of 5, six failures in a row are sent again and the seventh gives up.
    if (NetRetryTimes > NetConnectMaxNum) return giveUp();
    ++NetRetryTimes;
    ShowSystemInfo(L("Txt_net_disconnect"));
    stage().steadyScheduler().after(pending, kRetrySeconds, std::move(resend));
}

Reply Net_GetFixedPack(std::string_view text) {
    const Reply reply(parseReplyText(text).value_or(Value()));
    // A server time of 5000 against a SysTime of 4990 gives a fix of 10. A value that is not
    // finite is ignored, as no usable difference could come from it.
    if (const auto serverTime = reply["serverTime"].optionalNumber(); serverTime && std::isfinite(*serverTime)) {
        ServerSysTimeFix = *serverTime - SysTime;
        logInfo("The server's time is {}, ours {:.2f}", reply["serverTime"], SysTime);
    }
    if (const auto error = reply.errorText()) ShowSystemInfo(*error);
    return reply;
}

}  // namespace tess
