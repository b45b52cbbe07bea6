// A server on other ports than the default ones names them in the player's profile.
const ConfigController = {
  getServiceHostname: (service, region) => _getMetadata("service.host") || "http://127.0.0.1:8470",
  getMqttBrokerHostnameForType: (type, region) => _getMetadata("broker.host") || "127.0.0.1",
  getMqttBrokerPortForType: (type, region) => Number(_getMetadata("broker.port") || 8471),
};
