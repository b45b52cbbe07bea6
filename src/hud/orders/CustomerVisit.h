#pragma once

namespace marnavo {

class CustomerCharacter;

// Brings the customer to the middle of the view, who says hello.
void GreetCustomer(const CustomerCharacter& customer);
// The chime of a closed deal. The customer cheers and goes.
void ThankCustomer(CustomerCharacter& customer);

} // namespace marnavo
