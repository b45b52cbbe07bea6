#pragma once

#include "net/thrift/ScriptRecords.h"

namespace marnavo::packer {

// The syntax tree of content/rules, whose README says how it is made. Throws ContentError.
std::shared_ptr<script::Script> PackRules(const std::string& contentFolder);

// The bundle's copy of the tables of content/rules/features: each is the constant named after its file
// (otherPlayers.table is OTHER_PLAYERS), with the rows by name and their cells but the model, read as for the rules.
std::string FeatureConstants(const std::string& contentFolder);

} // namespace marnavo::packer
