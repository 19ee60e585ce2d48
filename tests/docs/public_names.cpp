/*
 * Finds declared names by scanning a header's text, without a real C++ parse, and looks them up
 * among the names in a Markdown table. publicNames strips the header with plainCode, splits it
 * into tokens and walks them with a stack of open braces; the tokens gathered since the last
 * boundary form a statement, which is judged when it ends. sheetNames collects names from the
 * table's code spans, and documented compares the two sides. Both sides must therefore build
 * operator names alike, the word and its symbols joined as in "operator+".
 */
#include "public_names.h"

#include <cctype>
#include <sstream>

namespace docs {
namespace {

// The cast matters because std::isalpha is undefined for negative values, which a plain char may
// hold.
bool identifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The header without comments, preprocessor lines and the text of literals.
std::string plainCode(const std::string& text) {
  std::string out;
  // True while only blanks have been seen on the line, so a "#" later in a line is not taken for a
  // directive.
  bool lineStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (lineStart && c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
      out += '\n';
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      out += '\n';
      lineStart = true;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      // An unclosed comment drops the rest of the text. The space put in its place keeps the words
      // on either side from joining into one.
      i = end == std::string::npos ? text.size() : end + 1;
      out += ' ';
      continue;
    }
    // Only the two quotes are kept, so a brace or semicolon inside a literal can't upset the scan.
    // A backslash skips the next character too, so an escaped quote does not end the literal.
    if (c == '"' || c == '\'') {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != c) j += text[j] == '\\' ? 2 : 1;
      out += c;
      out += c;
      i = j;
      continue;
    }
    out += c;
    if (c == '\n') lineStart = true;
    else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
  }
  return out;
}

// Identifiers, "::", and single punctuation characters; attributes [[...]] dropped.
std::vector<std::string> tokens(const std::string& code) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < code.size();) {
    const char c = code[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (identifierChar(c)) {
      // Numbers become tokens here as well, which is why later steps test identifierStart before
      // taking a token as a name.
      std::size_t j = i;
      while (j < code.size() && identifierChar(code[j])) ++j;
      out.push_back(code.substr(i, j - i));
      i = j;
    } else if (code.compare(i, 2, "[[") == 0) {
      const std::size_t end = code.find("]]", i);
      i = end == std::string::npos ? code.size() : end + 2;
    } else if (code.compare(i, 2, "::") == 0) {
      // Kept whole so that a single ":" after "public" can only be the end of an access label.
      out.push_back("::");
      i += 2;
    } else {
      out.push_back(std::string(1, c));
      ++i;
    }
  }
  return out;
}

// The value other stands for braces such as a routine's body or an initializer; nothing inside
// them is reported.
enum class Scope { hiddenNamespace, visibleNamespace, type, enumeration, other };

struct Frame {
  Scope scope;
  bool publicAccess;      // For a type: whether the current section is public
  std::string typeName;   // For a type: its name, which its constructors carry
};

// Words that may stand before a name without being its return type.
bool isSpecifier(const std::string& t) {
  return t == "constexpr" || t == "inline" || t == "static" || t == "virtual" || t == "extern" ||
         t == "explicit";
}

bool contains(const std::vector<std::string>& statement, const char* word) {
  for (const std::string& t : statement)
    if (t == word) return true;
  return false;
}

// The routine a statement declares, when its first "(" (at index open) follows a name that
// follows a return type; empty otherwise.
std::string routineName(const std::vector<std::string>& statement, std::size_t open,
                        const std::string& typeName) {
  std::size_t nameAt = open;
  std::string name;
  // Joins the tokens after "operator" up to the parenthesis, so "RgbColor operator + (" gives
  // "operator+".
  for (std::size_t k = 0; k < open; ++k) {
    if (statement[k] != "operator") continue;
    nameAt = k;
    name = "operator";
    for (std::size_t m = k + 1; m < open; ++m) name += statement[m];
    break;
  }
  if (name.empty()) {
    if (open == 0 || !identifierStart(statement[open - 1][0])) return "";
    nameAt = open - 1;
    name = statement[nameAt];
  }
  // For operator() the first "(" is part of the name itself, so no symbol was collected and a ")"
  // comes next.
  if (name == "operator" && open + 1 < statement.size() && statement[open + 1] == ")") {
    name = "operator()";
  }
  // Leaves out definitions qualified by a class or namespace, and destructors.
  if (nameAt > 0 && (statement[nameAt - 1] == "::" || statement[nameAt - 1] == "~")) return "";
  if (name == typeName) return "";
  for (std::size_t k = 0; k < nameAt; ++k)
    if (!isSpecifier(statement[k])) return name;  // A return type stands before the name
  return "";
}

}  // namespace

std::vector<PublicName> publicNames(const std::string& header) {
  std::vector<PublicName> found;
  std::set<std::string> seen;
  // Overloads share one entry, and the empty name that routineName returns for a rejected
  // statement is dropped.
  auto add = [&](const std::string& name, bool routine) {
    if (!name.empty() && seen.insert(name).second) found.push_back({name, routine});
  };
  std::vector<Frame> frames;
  std::vector<std::string> statement;
  // Every enclosing brace must be visible, so a public struct inside a private section stays
  // hidden. With no frames open, the code is at file level and visible.
  auto visible = [&]() {
    for (const Frame& f : frames) {
      if (f.scope == Scope::hiddenNamespace || f.scope == Scope::enumeration ||
          f.scope == Scope::other)
        return false;
      if (f.scope == Scope::type && !f.publicAccess) return false;
    }
    return true;
  };
  auto enclosingType = [&]() {
    return !frames.empty() && frames.back().scope == Scope::type ? frames.back().typeName
                                                                 : std::string();
  };
  // What the statement declares, once it ends (at ";" or at the "{" of a body).
  auto declared = [&]() {
    if (!visible() || statement.empty() || contains(statement, "friend") ||
        contains(statement, "typedef") || contains(statement, "using"))
      return;
    std::size_t open = 0;
    while (open < statement.size() && statement[open] != "(") ++open;
    if (open < statement.size()) {
      if (!contains(statement, "delete")) add(routineName(statement, open, enclosingType()), true);
    } else if (statement[0] == "extern") {
      // The name is the last token before an array bound, an initializer or the end: "extern int
      // screenWidth" gives screenWidth.
      std::size_t end = 0;
      while (end < statement.size() && statement[end] != "[" && statement[end] != "=") ++end;
      if (end > 1 && identifierStart(statement[end - 1][0])) add(statement[end - 1], false);
    }
  };

  const std::vector<std::string> all = tokens(plainCode(header));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string& t = all[i];
    const bool inType = !frames.empty() && frames.back().scope == Scope::type;
    if (inType && (t == "public" || t == "private" || t == "protected") && i + 1 < all.size() &&
        all[i + 1] == ":") {
      frames.back().publicAccess = t == "public";
      statement.clear();
      ++i;
    } else if (t == ";") {
      declared();
      statement.clear();
    } else if (t == "{") {
      Frame frame{Scope::other, true, ""};
      if (contains(statement, "namespace")) {
        bool hidden = false;
        for (const std::string& s : statement) hidden = hidden || s.find("detail") != s.npos;
        frame.scope = hidden ? Scope::hiddenNamespace : Scope::visibleNamespace;
      } else if (contains(statement, "enum")) {
        // Tested before the types, since "enum class" also contains the word "class".
        frame.scope = Scope::enumeration;
      } else if (!contains(statement, "(") &&
                 (contains(statement, "class") || contains(statement, "struct") ||
                  contains(statement, "union"))) {
        frame.scope = Scope::type;
        frame.publicAccess = !contains(statement, "class");
        // The last match wins, so "template <class T> struct Box" first gives T and then Box.
        for (std::size_t k = 0; k + 1 < statement.size(); ++k)
          if (statement[k] == "class" || statement[k] == "struct" || statement[k] == "union")
            frame.typeName = statement[k + 1];
      } else {
        // Must come before the push below: the new frame hides everything within it, including
        // this declaration.
        declared();  // A routine defined in place
      }
      frames.push_back(frame);
      statement.clear();
    } else if (t == "}") {
      if (!frames.empty()) frames.pop_back();
      // After a type's closing brace the ";" finds an empty statement, which declared ignores.
      statement.clear();
    } else {
      statement.push_back(t);
    }
  }
  return found;
}

std::vector<std::string> includedHeaders(const std::string& umbrella) {
  std::vector<std::string> headers;
  std::istringstream lines(umbrella);
  const std::string directive = "#include \"";
  for (std::string line; std::getline(lines, line);) {
    // Only lines that start with the quoted form count; includes in angle brackets are passed
    // over.
    if (line.compare(0, directive.size(), directive) != 0) continue;
    const std::size_t end = line.find('"', directive.size());
    if (end != std::string::npos)
      headers.push_back(line.substr(directive.size(), end - directive.size()));
  }
  return headers;
}

SheetNames sheetNames(const std::string& sheet) {
  SheetNames names;
  std::istringstream lines(sheet);
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, 3, "| `") != 0) continue;
    const std::size_t end = line.find('`', 3);
    if (end == std::string::npos) continue;
    const std::string span = line.substr(3, end - 3);
    for (std::size_t i = 0; i < span.size();) {
      // Starts only at the beginning of a word, so the x of "2x" is not taken as a name.
      if (!identifierStart(span[i]) || (i > 0 && identifierChar(span[i - 1]))) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < span.size() && identifierChar(span[j])) ++j;
      std::string name = span.substr(i, j - i);
      names.words.insert(name);
      if (name == "operator") {
        // In "operator()(x)" the word ends at index 8; searching from 9 passes the first
        // parenthesis and finds the one at 10, which gives "operator()". For "operator+(a)" it
        // finds index 9 and gives "operator+".
        const std::size_t open = span.find('(', j + 1);  // operator() holds one itself
        if (open != std::string::npos) name += span.substr(j, open - j);
        j = open == std::string::npos ? span.size() : open;
      }
      if (j < span.size() && span[j] == '(') names.routines.insert(name);
      i = j;
    }
  }
  return names;
}

bool documented(const PublicName& name, const SheetNames& sheet) {
  // A routine must appear with its parenthesis, so a mere mention of its name in a row's span is
  // not enough; a global needs only the word.
  return name.routine ? sheet.routines.count(name.name) > 0 : sheet.words.count(name.name) > 0;
}

}  // namespace docs
