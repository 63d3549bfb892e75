#include "reports/HtmlText.h"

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
