// HTML views: gadgets that show a page from a file or a web address.
#pragma once

#include "platform/gui/GadgetHandle.h"
#include "platform/text/Text.h"

// Style of CreateHTMLView: 0 follows links inside the view; with
// HTMLVIEW_NONAVIGATE a click on a link is not followed but queued as a
// gadget action whose source is the view and whose text (EventText) is
// the link's address.
inline constexpr int HTMLVIEW_NONAVIGATE = 2;

Gadget CreateHTMLView(int x, int y, int w, int h, const Gadget& group, int style = 0);
// The one folder the browser engine may write into (the per-user folder).
// The views offer no menu of the engine and download nothing, and a
// download a page asks for, refused all the same, names only this folder.
void SetHtmlWriteFolder(const Text& folder);
// Shows a local path or a URL; a file is read anew every time, so a page
// the program has just rewritten shows its new content.
void HtmlViewGo(const Gadget& view, const Text& pathOrUrl);
// Non-zero while the page is still loading (for at most ten seconds after
// the navigation began, so that a wait on it always ends).
int HtmlViewStatus(const Gadget& view);
// The page shown: a local file as its path, in the case the program gave
// it to HtmlViewGo; anything else as its URL.
Text HtmlViewCurrentURL(const Gadget& view);
void HtmlViewBack(const Gadget& view);
void HtmlViewForward(const Gadget& view);
