/*
 * Escapes text for HTML and resolves {{token}} placeholders in template lines, escaping each
 * resolved text.
 */
#include "reports/HtmlText.h"

#include "platform/locale/Locale.h"

Text HtmlEscape(const Text& text) {
  std::u16string out;
  out.reserve(text.Units().size());
  for (char16_t c : text.Units()) {
    switch (c) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'"': out += u"&quot;"; break;
      case u'\'': out += u"&#39;"; break;
      default: out += c;
    }
  }
  return Text(std::move(out));
}

Text LocalizeHtml(const Text& line) {
  Text out;
  int from = 1;
  for (;;) {
    const int start = line.Instr("{{", from);
    // An unclosed "{{" ends the loop, and the rest of the line from it is copied unchanged.
    const int end = start == 0 ? 0 : line.Instr("}}", start + 2);
    if (end == 0) break;
    out += line.Mid(from, start - from);
    // Escaping "{" keeps a translated text from forming a new token or a template field.
    out += HtmlEscape(LocalizeString(line.Mid(start, end + 2 - start))).Replace("{", "&#123;");
    from = end + 2;
  }
  return out + line.Mid(from);
}
