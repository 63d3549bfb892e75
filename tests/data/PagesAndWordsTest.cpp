// Page templates, the information and help pages, the style sheet and the
// word list of the guess-words method.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "DataArchive.h"
#include "platform/locale/Locale.h"

namespace {

// Names installed into the per-user folder, where the pages are shown.
std::set<std::string> InstalledNames() {
  // Setup.Lst lines as lowercase UTF-8 names, with a trailing .XX cut off, so links are matched
  // without regard to case.
  std::set<std::string> names;
  for (const Text& line : EntryLines("Setup.Lst"))
    names.insert((line.EndsWith(".XX") ? line.Left(line.Len() - 3) : line).Lower().Utf8());
  return names;
}

// Takes six bytes from each '{', so {NAME} comes out whole, while a longer name or a {{token}}
// yields a piece outside the known set.
std::vector<std::string> Fields(const Text& text) {
  std::vector<std::string> fields;
  const std::string s = text.Utf8();
  for (size_t p = s.find('{'); p != std::string::npos; p = s.find('{', p + 1)) fields.push_back(s.substr(p, 6));
  return fields;
}

}  // namespace

// Each evaluation template has at least 3 lines, "</head>{ERGB}" as its second, only known fields,
// and {ERGB} first appearing before each listed field.
TEST(EvaluationTemplates, HoldOnlyKnownFieldsInOrder) {
  const std::set<std::string> known = {"{NAME}", "{ANZA}", "{MAXI}", "{FALS}", "{ZEIT}", "{MAXZ}", "{BILD}",
                                       "{ERGB}", "{KOMM}", "{BEST}", "{CODE}", "{PUNK}"};
  for (const char* file : {"Bewertung.vorl.en", "Bewertung.vorl.de", "Bewertung.vorl"}) {
    const std::vector<Text> lines = EntryLines(file);
    ASSERT_GE(lines.size(), 3u) << file;
    EXPECT_EQ(lines[1], "</head>{ERGB}") << file;
    std::vector<std::string> order;
    for (const Text& line : lines)
      for (const std::string& field : Fields(line)) {
        EXPECT_TRUE(known.count(field)) << file << ": " << field;
        order.push_back(field);
      }
    // Index of the first occurrence of f, or order.size() when f does not occur.
    const auto at = [&](const char* f) { return std::find(order.begin(), order.end(), f) - order.begin(); };
    for (const char* f : {"{NAME}", "{ANZA}", "{MAXI}", "{FALS}", "{ZEIT}", "{MAXZ}", "{KOMM}", "{BEST}"})
      EXPECT_LT(at("{ERGB}"), at(f)) << file << ": " << f;
    const Text all = LoadText(Entry(file));
    EXPECT_TRUE(all.Contains("styles.css") && all.Contains("logo.png") && all.Contains("charset=\"UTF-8\"")) << file;
  }
  // Only the language-suffixed templates must hold this markup.
  for (const char* file : {"Bewertung.vorl.en", "Bewertung.vorl.de"}) {
    const Text all = LoadText(Entry(file));
    for (const char* needed : {"{BILD}.png", "class=\"kursiv\"", "class=\"text\"",
                               "<b>{FALS}</b>", "\"{NAME}\"", "\"{KOMM}!\"", "<b>{BEST}</b>", "{CODE}"})
      EXPECT_TRUE(all.Contains(needed)) << file << " lacks " << needed;
  }
  EXPECT_TRUE(LoadText(Entry("Bewertung.vorl.en")).Contains("Name of the exercise:<br>"));
  EXPECT_TRUE(LoadText(Entry("Bewertung.vorl.en")).Contains("right notes: <b>{ANZA}</b> of {MAXI}"));
  EXPECT_TRUE(LoadText(Entry("Bewertung.vorl.en")).Contains("time needed: <b>{ZEIT} sec.</b> of {MAXZ} sec."));
  EXPECT_TRUE(LoadText(Entry("Bewertung.vorl.de")).Contains("richtige Noten: <b>{ANZA}</b> von {MAXI}"));
}

// Every line is resolved in English; no {{ may remain, and a line with a field holds exactly one
// '{', never in the first column.
TEST(DescriptionTemplates, PutOneFieldOnALineAfterABlank) {
  SetLocalizationMode(LOCALIZATION_ON);
  SetLocalizationLanguage(LoadLanguage(Entry("english.ini")));
  const std::pair<const char*, std::set<std::string>> templates[] = {{"LektionHtml.vorl", {"{001}", "{002}"}},
                                                                     {"BuchHtml.vorl", {"{003}", "{004}"}}};
  for (const auto& [file, expected] : templates) {
    std::set<std::string> seen;
    for (const Text& raw : EntryLines(file)) {
      const Text line = LocalizeString(raw);
      EXPECT_FALSE(line.Contains("{{")) << file << ": " << raw;
      // Instr counts from 1 and returns 0 when there is no brace, so such lines are skipped.
      const int brace = line.Instr("{");
      if (brace == 0) continue;
      EXPECT_GT(brace, 1) << file << ": a field in column 0 stays unfilled";
      EXPECT_EQ(line.Instr("{", brace + 1), 0) << file << ": one field per line";
      // Records the five characters from the brace, such as {001}; seen must equal the expected
      // fields exactly, so a missing or extra one fails.
      seen.insert(line.Mid(brace, 5).Utf8());
    }
    EXPECT_EQ(seen, expected) << file;
    // Checked on the raw file, so the {{Description}} token itself must be written there.
    const Text all = LoadText(Entry(file));
    EXPECT_TRUE(all.Contains("{{Description}}:") && all.Contains("logo.png")) << file;
  }
  SetLocalizationLanguage(nullptr);
}

TEST(Pages, SayTheirTitleAndLanguage) {
  // Screen readers and hyphenation go by the language a page names. The
  // pages whose tokens are resolved take it from the language shown; the
  // others are written in one language each (the evaluation page without
  // a language suffix has English labels).
  const std::pair<const char*, const char*> pages[] = {
      {"Leer.html", "<html lang=\"en\">"},
      {"LektionHtml.vorl", "<html lang=\"{{Language code}}\">"},
      {"BuchHtml.vorl", "<html lang=\"{{Language code}}\">"},
      {"info.html", "<html lang=\"{{Language code}}\">"},
      {"Anleitung.html.en", "<html lang=\"en\">"},
      {"Anleitung.html.de", "<html lang=\"de\">"},
      {"Bewertung.vorl.en", "<html lang=\"en\">"},
      {"Bewertung.vorl.de", "<html lang=\"de\">"},
      {"Bewertung.vorl", "<html lang=\"en\">"}};
  for (const auto& [file, html] : pages) {
    const Text all = LoadText(Entry(file));
    EXPECT_TRUE(all.Contains(html)) << file;
    const int title = all.Instr("<title>");
    // The title must open before </head> and hold at least one character: with <title> at 20 its
    // text starts at 27, so </title> must start at 28 or later.
    EXPECT_TRUE(title > 0 && title < all.Instr("</head>") && all.Instr("</title>") > title + 7) << file;
  }
  // Each language file must resolve {{Language code}} to its own code, which the pages above put
  // in their lang attribute.
  const std::pair<const char*, const char*> codes[] = {{"english.ini", "en"}, {"deutsch.ini", "de"}, {"czech.ini", "cs"}};
  SetLocalizationMode(LOCALIZATION_ON);
  for (const auto& [file, code] : codes) {
    SetLocalizationLanguage(LoadLanguage(Entry(file)));
    EXPECT_EQ(LocalizeString("{{Language code}}"), Text(code)) << file;
  }
  SetLocalizationLanguage(nullptr);
}

TEST(Pages, ResolveEveryTokenInEveryLanguage) {
  // A page made in German must not keep a token, nor an English text in
  // its place: every token of a localised page is in every language file.
  SetLocalizationMode(LOCALIZATION_ON);
  for (const char* language : {"english.ini", "deutsch.ini", "czech.ini"}) {
    SetLocalizationLanguage(LoadLanguage(Entry(language)));
    for (const char* file : {"info.html", "LektionHtml.vorl", "BuchHtml.vorl"}) {
      const Text page = LocalizeString(LoadText(Entry(file)));
      // On failure, shows 40 characters from the first unresolved {{.
      EXPECT_FALSE(page.Contains("{{")) << file << " in " << language << ": " << page.Mid(page.Instr("{{"), 40);
    }
  }
  SetLocalizationLanguage(nullptr);
}

TEST(Pages, LinkOnlyToInstalledFiles) {
  const auto installed = InstalledNames();
  // Captures each double-quoted src or href value; the pattern needs at least one character, so
  // target.front() is always readable.
  const std::regex link(R"((?:src|href)=\"([^\"]+)\")");
  for (const char* file : {"info.html", "Leer.html", "Anleitung.html.en", "Anleitung.html.de", "LektionHtml.vorl",
                           "BuchHtml.vorl", "Bewertung.vorl.en", "Bewertung.vorl.de", "Bewertung.vorl"}) {
    const std::string page = LoadText(Entry(file)).Utf8();
    ASSERT_FALSE(page.empty()) << file;
    for (std::sregex_iterator m(page.begin(), page.end(), link), end; m != end; ++m) {
      std::string target = (*m)[1];
      if (target == "{BILD}.png") continue;  // one of the faces, filled in when the page is written
      if (target.front() == '#') {  // a place in the same page
        EXPECT_NE(page.find("id=\"" + target.substr(1) + "\""), std::string::npos) << file << " lacks " << target;
        continue;
      }
      // Any other target must be one of the installed names, compared in lowercase.
      EXPECT_TRUE(installed.count(Text(target).Lower().Utf8())) << file << " links to " << target;
    }
  }
  const Text info = LoadText(Entry("info.html"));
  // Checked on the raw text, before tokens and {VERSION} are filled in.
  EXPECT_TRUE(info.Contains("{{Sight Read training}} Version {VERSION}"));
  EXPECT_TRUE(info.Contains("{{Phrase21}}") && info.Contains("InfoFoto.png") && info.Contains("InfoName.png"));
  EXPECT_TRUE(LoadText(Entry("Leer.html")).Contains("logo.png"));
  const Text css = LoadText(Entry("styles.css"));
  EXPECT_TRUE(css.Contains(".kursiv") && css.Contains(".text"));
}

TEST(WordList, HoldsGermanWordsMostlySpelledInNoteNames) {
  const std::vector<Text> lines = EntryLines("worte_D.Lst");
  Text previous;
  // Longest names first, as the guess-words method covers a word.
  std::vector<Text> names = Text("CES|CIS|DES|DIS|EIS|FES|FIS|GES|GIS|AIS|HIS|ES|AS|C|D|E|F|G|A|B|H").Split("|");
  int words = 0, spelled = 0;
  std::set<Text> seen;
  for (const Text& line : lines) {
    // Empty lines are skipped; every other line must be ASCII letters only, unique ignoring case,
    // and strictly after the previous word once both are uppercased.
    EXPECT_FALSE(line.StartsWith("'")) << "the shipped list holds words only: " << line;
    if (line.Empty()) continue;
    EXPECT_TRUE(std::regex_match(line.Utf8(), std::regex("[A-Za-z]+"))) << "\"" << line << "\"";
    EXPECT_TRUE(seen.insert(line.Upper()).second) << line << " twice";
    // In alphabetical order, capitals or not, so that a word is found and
    // a duplicate seen at a glance.
    EXPECT_LT(previous.Upper().Utf8(), line.Upper().Utf8()) << line << " after " << previous;
    previous = line;
    ++words;
    Text cover = line.Upper();
    // Each note name found is replaced by one star, so CES counts as one star rather than as its
    // three letters; the piece count minus one is taken as the number of stars.
    for (const Text& name : names) cover = cover.Replace(name, "*");
    // Uncovered letters are the length minus the stars: ACHT becomes ***T, 3 stars and 1 letter
    // left, and 2 × 1 < 4 counts it as spelled.
    const int uncovered = cover.Len() - int(cover.Split("*").size()) + 1;
    if (2 * uncovered < line.Len()) ++spelled;
  }
  // Exactly 420 words, and at least 420 × 3 / 4 = 315 of them mostly spelled in note names.
  EXPECT_EQ(words, 420);
  EXPECT_GE(spelled, words * 3 / 4);
  EXPECT_TRUE(seen.count("ACHT") && seen.count("AASGEIER"));
}
