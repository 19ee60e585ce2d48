// Fails when a public routine or global of a header that framework/framework.h includes is
// missing from the cheat sheet: api_sheet_check <source folder> <sheet>.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "public_names.h"

namespace {

// The text is assigned only on success, so a failed read leaves the caller's string as it was. An
// empty file counts as read and gives an empty string.
bool readFile(const std::string& path, std::string* text) {
  std::ifstream in(path);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

}  // namespace

// Exits with 0 when every name has a row, 1 when a row is missing or no name was found, and 2 for
// wrong arguments or an unreadable file.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: api_sheet_check <source folder> <sheet>\n");
    return 2;
  }
  const std::string source = argv[1];
  std::string umbrella, sheetText;
  if (!readFile(source + "/framework/framework.h", &umbrella) || !readFile(argv[2], &sheetText)) {
    std::fprintf(stderr, "cannot read framework/framework.h under %s or %s\n", argv[1], argv[2]);
    return 2;
  }
  const docs::SheetNames sheet = docs::sheetNames(sheetText);
  int checked = 0, missing = 0;
  // Header paths are taken relative to the source folder, as the umbrella header spells them.
  for (const std::string& header : docs::includedHeaders(umbrella)) {
    std::string text;
    if (!readFile(source + "/" + header, &text)) {
      std::fprintf(stderr, "cannot read %s\n", header.c_str());
      return 2;
    }
    for (const docs::PublicName& name : docs::publicNames(text)) {
      ++checked;
      if (docs::documented(name, sheet)) continue;
      ++missing;
      std::printf("%s: %s %s has no row in %s\n", header.c_str(),
                  name.routine ? "routine" : "global", name.name.c_str(), argv[2]);
    }
  }
  // With nothing checked, nothing is missing either, so without this test an empty scan would
  // pass.
  if (checked == 0) {
    std::printf("no public names found: the header scan is broken\n");
    return 1;
  }
  std::printf("%d public names, %d without a row\n", checked, missing);
  return missing == 0 ? 0 : 1;
}
