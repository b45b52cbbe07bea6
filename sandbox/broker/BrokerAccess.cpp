// Loaded by the broker: clients, who connect without a name, may read the game's topics and publish only chat; the
// server, which logs in under the name of the option "server", may do everything.

#include <mosquitto.h>
#include <mosquitto_broker.h>
#include <mosquitto_plugin.h>

#include "sandbox/ChatTopics.h"

#include <string>
#include <string_view>

namespace {

using namespace marnavo::sandbox;

struct Access {
    mosquitto_plugin_id_t* identifier = nullptr;
    std::string server;
};

int Check(int, void* eventData, void* userData) {
    const auto& event = *static_cast<mosquitto_evt_acl_check*>(eventData);
    const auto& access = *static_cast<Access*>(userData);
    const char* user = mosquitto_client_username(event.client);
    if (user && access.server == user)
        return MOSQ_ERR_SUCCESS;
    const std::string_view topic = event.topic ? event.topic : "";
    const bool allowed = event.access == MOSQ_ACL_WRITE ? IsChatTopic(topic) : topic.starts_with(gameTopics);
    return allowed ? MOSQ_ERR_SUCCESS : MOSQ_ERR_ACL_DENIED;
}

} // namespace

extern "C" {

int mosquitto_plugin_version(int count, const int* versions) {
    for (int index = 0; index < count; ++index)
        if (versions[index] == 5)
            return 5;
    return -1;
}

int mosquitto_plugin_init(mosquitto_plugin_id_t* identifier, void** userData, mosquitto_opt* options, int count) {
    auto* access = new Access{identifier, {}};
    for (int index = 0; index < count; ++index)
        if (std::string_view(options[index].key) == "server")
            access->server = options[index].value;
    if (access->server.empty()) {
        mosquitto_log_printf(MOSQ_LOG_ERR, "The access plugin needs plugin_opt_server.");
        delete access;
        return MOSQ_ERR_INVAL;
    }
    *userData = access;
    return mosquitto_callback_register(identifier, MOSQ_EVT_ACL_CHECK, Check, nullptr, access);
}

int mosquitto_plugin_cleanup(void* userData, mosquitto_opt*, int) {
    auto* access = static_cast<Access*>(userData);
    mosquitto_callback_unregister(access->identifier, MOSQ_EVT_ACL_CHECK, Check, nullptr);
    delete access;
    return MOSQ_ERR_SUCCESS;
}
}
