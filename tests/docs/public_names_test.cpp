/*
 * Checks a scan of C++ header text for public names, the reading of quoted includes from an
 * umbrella header, and the match between those names and the rows of a Markdown sheet. Each test
 * passes literal text straight to the docs functions. The header cases go through scanned(), which
 * folds each result into one string, so a single vector comparison covers names, kinds, order and
 * duplicates. The sheet test builds one SheetNames and then asks it about each name in turn.
 */
#include "public_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "name" for a routine, "=name" for a global, in the order the scan finds them.
std::vector<std::string> scanned(const std::string& header) {
  std::vector<std::string> out;
  // The "=" keeps a global from passing as a routine of the same name: "=g" and "g" compare
  // unequal.
  for (const docs::PublicName& n : docs::publicNames(header))
    out.push_back(n.routine ? n.name : "=" + n.name);
  return out;
}

}  // namespace

TEST(PublicNames, HeaderScanFindsWhatUsersCallAndNothingElse) {
  struct Case {
    const char* what;
    const char* header;
    std::vector<std::string> names;
  };
  // Some rows check more than their label says. The deleted operator= is absent from the expected
  // names although operator() in the same struct is kept. In the Font row, hiddenFirst stands
  // before any label and is left out, since a class starts out private, and loadFont is expected
  // once although it appears both as a friend and as a free function.
  const Case cases[] = {
      {"free functions, one over two lines, defaults with parentheses",
       "bool drawLine(int x1, int y1,\n   int x2, int y2, RgbColor c);\n"
       "int printText(const char* t, RgbColor b = RgbColor(), int n = 0);\n",
       {"drawLine", "printText"}},
      {"pointer and reference results, attributes, specifiers",
       "[[noreturn]] void endProgram();\nconst std::vector<E>& inputEvents();\n"
       "SDL_Surface* surfaceOf(int id);\nstatic inline int twice(int x) { return f(x) * 2; }\n",
       {"endProgram", "inputEvents", "surfaceOf", "twice"}},
      {"operators, call operator included",
       "RgbColor operator+(RgbColor a, RgbColor b);\nbool operator==(A a, A b);\n"
       "struct F { int operator()(int x) const; F& operator=(const F&) = delete; };\n",
       {"operator+", "operator==", "operator()"}},
      {"extern globals, arrays and pointers",
       "extern int screenWidth;\nextern Uint8* keyState;\nextern const unsigned char g[256][8];\n",
       {"=screenWidth", "=keyState", "=g"}},
      {"public members; constructors, destructors and data left out",
       "struct V {\n  double x, y;\n  constexpr V() : x(0), y(0) {}\n  V(double a, double b);\n"
       "  double length() const;\n  void scale(double s) { x *= s; }\n};\n",
       {"length", "scale"}},
      {"a class's private and protected sections left out, its public ones kept",
       "class Font {\n  int hiddenFirst();\n public:\n  Font();\n  ~Font();\n  bool empty() const;\n"
       " protected:\n  int guarded();\n private:\n  explicit Font(int face);\n  int secret();\n"
       "  friend Font loadFont(const char* f, int s);\n};\nFont loadFont(const char* f, int s);\n",
       {"empty", "loadFont"}},
      {"detail namespaces, enums, out-of-class definitions, comments and macros left out",
       "namespace framework::detail {\nstruct Face;\nFace* faceOf(const Font& f);\n}\n"
       "enum class Blend { opaque, keyed };\nconstexpr A::A(const B& b) : r(b.r) {}\n"
       "// int commented(int x);\n/* int blocked(int y); */\n#define MAKE(x) int x()\n"
       "int kept(const char* s = \"a(b\");\n",
       {"kept"}},
      {"each name once, overloads together",
       "void blitBuffer(const int* b);\nvoid blitBuffer(const unsigned* b);\n",
       {"blitBuffer"}},
      {"typedefs and using declarations left out",
       "typedef int (*Callback)(int);\nusing Handler = void (*)(int);\nint handled(int);\n",
       {"handled"}},
  };
  for (const Case& c : cases) EXPECT_EQ(scanned(c.header), c.names) << c.what;
}

TEST(PublicNames, UmbrellaIncludesAreTheQuotedOnesInOrder) {
  // The commented include and the one in angle brackets come first, so a scan that took either
  // would put an extra name ahead of the two expected ones.
  const std::string umbrella =
      "// #include \"framework/old.h\"\n#include <SDL.h>\n#include \"framework/a/b.h\"\n"
      "#include \"framework/c/d.h\"\n";
  EXPECT_EQ(docs::includedHeaders(umbrella),
            (std::vector<std::string>{"framework/a/b.h", "framework/c/d.h"}));
}

TEST(PublicNames, SheetDocumentsWhatItsRowsOpenWith) {
  // Only the first code span of a line that opens with "|" counts. A receiver is dropped, so
  // `camera.move(offset)` documents move, and parentheses decide whether the span stands for a
  // routine or a global.
  const docs::SheetNames sheet = docs::sheetNames(
      "| `drawLine(x1, y1, x2, y2, c)` | a line; see `fillRect(...)` |\n"
      "| `camera.move(offset)` | moves |\n"
      "| `operator+(a, b)`, `operator()(x)` | sums |\n"
      "| `screenWidth` | the width |\n"
      "Prose naming `floodFill(x, y, c)` and a row | `inCell(x)` |\n"
      "| routine | what |\n");
  struct Case {
    docs::PublicName name;
    bool documented;
  };
  // The flag in each name is part of what is looked up: screenWidth is found as a global (false)
  // and missed as a routine (true).
  const Case cases[] = {
      {{"drawLine", true}, true},    {{"move", true}, true},
      {{"operator+", true}, true},   {{"screenWidth", false}, true},
      {{"fillRect", true}, false},   // Only in a row's description
      {{"operator()", true}, false}, // Only in a later span of the row
      {{"floodFill", true}, false},  // Only in prose
      {{"inCell", true}, false},     // Not at the start of a row
      {{"screenWidth", true}, false},  // Named, but not called
      {{"camera", true}, false},     // A receiver, not a routine
      {{"Line", true}, false},       // Part of a longer name
  };
  for (const Case& c : cases)
    EXPECT_EQ(docs::documented(c.name, sheet), c.documented) << c.name.name;
}
