#include "hud/orders/CustomerVisit.h"

#include "core/resources/SoundManager.h"
#include "map/camera/CameraPan.h"
#include "map/walkers/Character.h"
#include "model/BuildingsRules.h"

namespace marnavo {

void GreetCustomer(const CustomerCharacter& customer) {
    customer._cameraPan()->Moveto(customer.position());
    SoundManager::instance()->Play(customer.assetRules().selectSFX, AudioType::characters, 0.8f, true);
}

void ThankCustomer(CustomerCharacter& customer) {
    SoundManager::instance()->Play("order-done", AudioType::others, 0.5f, true);
    customer.Satisfy();
}

} // namespace marnavo
