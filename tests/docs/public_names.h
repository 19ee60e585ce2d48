// The public names a header declares and the names a cheat sheet documents, for the check
// that keeps docs/API.md level with the headers.
#ifndef TESTS_DOCS_PUBLIC_NAMES_H
#define TESTS_DOCS_PUBLIC_NAMES_H

#include <set>
#include <string>
#include <vector>

namespace docs {

struct PublicName {
  std::string name;  // A routine's name ("drawLine", "operator+") or a global's
  bool routine;      // False for an extern global
};

// Routines and extern globals a header declares for its users, in order, each name once:
// free functions, public member functions and operators. Left out: constructors,
// destructors, deleted functions, friend declarations, out-of-class definitions, private
// and protected members, and everything inside a namespace whose name holds "detail".
std::vector<PublicName> publicNames(const std::string& header);

// The quoted framework headers an umbrella header includes, in order ("framework/x/y.h").
std::vector<std::string> includedHeaders(const std::string& umbrella);

// What a cheat sheet documents: the first code span of every table row ("| `...` |").
struct SheetNames {
  std::set<std::string> routines;  // Names followed by "(" in those spans
  std::set<std::string> words;     // Every identifier in those spans
};
SheetNames sheetNames(const std::string& sheet);

bool documented(const PublicName& name, const SheetNames& sheet);

}  // namespace docs

#endif
