#pragma once
// The system's resolver as every test program sees it: names of this machine (loopback
// addresses, "localhost") are looked up as usual; any other name is answered "unknown" at
// once, never sent, and remembered, and a program that asked for one fails at its end.
// A test may hold a name instead, to see what waits on a lookup that does not come back.
//
//   testsupport::resolver::Hold("slow.resolver.test");
//   ... a request to http://slow.resolver.test/ ... Waiting("slow.resolver.test") ...
//   testsupport::resolver::Release("slow.resolver.test");
#include <string>
#include <vector>

namespace testsupport::resolver {

// Every name outside this machine the program asked for, in order.
std::vector<std::string> OutsideNames();

// Lookups of name wait until Release (at most 15 s), then answer "unknown".
void Hold(const std::string& name);
void Release(const std::string& name);
// A lookup of name is waiting now.
bool Waiting(const std::string& name);

}  // namespace testsupport::resolver
