#pragma once

#include "net/thrift/ScriptRecords.h"

namespace marnavo::packer {

// The syntax tree of content/rules, whose README says how it is made. Throws ContentError.
std::shared_ptr<script::Script> PackRules(const std::string& contentFolder);

} // namespace marnavo::packer
