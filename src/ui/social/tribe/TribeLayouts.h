#pragma once

namespace marnavo {

class Node;
class OtherTribeProfileView;

// Another tribe's profile as a page of `pages`, where the tribe screen and the rankings show it.
OtherTribeProfileView& BuildOtherTribeProfile(Node& pages);

} // namespace marnavo
