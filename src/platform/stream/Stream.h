// The URL-style stream layer: one opener for plain paths, archive entries
// ("ZIP::Incbin::DATEN.ZIP//" + name), UTF-8 text streams ("utf8::" + any
// URL) and HTTP GET ("http://..."). Plain file names are matched without
// regard to case, for reading and for writing.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Text.h"

class Stream {
 public:
  virtual ~Stream() = default;
  // Reads up to n bytes; returns how many were read.
  virtual size_t Read(void* buffer, size_t n) = 0;
  virtual size_t Write(const void* buffer, size_t n) = 0;
  virtual bool Seek(int64_t position) = 0;
  virtual int64_t Pos() const = 0;
  virtual int64_t Size() const = 0;
  virtual bool Eof() const = 0;
  // False once any write has failed (for example a full disk).
  virtual bool Close() = 0;

  bool utf8 = false;  // ReadLine/WriteLine code text as UTF-8, else Latin-1
};

using StreamRef = std::shared_ptr<Stream>;

// Opening: null when the URL cannot be opened.
StreamRef ReadFile(const Text& url);
StreamRef WriteFile(const Text& url);
void CloseFile(const StreamRef& stream);

// Line I/O: a line ends at LF, a CR before it is dropped; WriteLine ends
// the line with CR LF.
Text ReadLine(const StreamRef& stream);
bool WriteLine(const StreamRef& stream, const Text& line);
bool Eof(const StreamRef& stream);

// Whole-content access.
std::optional<std::string> LoadBytes(const Text& url);
// Text with byte-order-mark detection (UTF-16 LE/BE, UTF-8), else UTF-8
// when the bytes are valid UTF-8, else Latin-1. Empty when unreadable.
Text LoadText(const Text& url);
enum class TextFormat { Latin1, Utf8 };
// Writes atomically (temporary file flushed to disk, then renamed over the
// target); false on any failure, and the old file is left untouched. A link
// is written through to the file it names; an existing file keeps its mode
// (and, for root, its owner); a target that is not a regular file, or a file
// without write permission, is never replaced. Temporary files of earlier
// runs killed mid-save are removed. Latin1 text holding a character above
// 255 is written as UTF-8 with a byte-order mark instead.
bool SaveText(const Text& text, const Text& url, TextFormat format);
bool SaveBytes(const std::string& bytes, const Text& url);

// Files and folders.
bool CopyFile(const Text& source, const Text& destination);  // false when nothing was copied
bool CreateDir(const Text& path);                            // all levels
enum class FileKind { None = 0, File = 1, Dir = 2 };
FileKind FileType(const Text& path);
bool DeleteFile(const Text& path);
// The existing path that names the same file without regard to case, or
// the path itself when there is none.
Text ResolvePath(const Text& path);

// Names.
Text StripExt(const Text& path);  // without the extension
Text StripDir(const Text& path);  // without the folder
Text StripAll(const Text& path);  // without folder and extension
Text ExtractDir(const Text& path);

// The archive prefix registered for the embedded data.
inline const char* const kArchivePrefix = "ZIP::Incbin::DATEN.ZIP//";
// Registers an in-memory ZIP under a name ("DATEN.ZIP"); the memory must
// outlive the program's use of it.
void RegisterArchive(const Text& name, const void* data, size_t size);
// Registers the archive linked into the executable.
void RegisterEmbeddedArchive();

// HTTP GET of an http:// or https:// address (any other scheme is refused,
// redirects are not followed): connect time-out 3 s, total 5 s, reply
// capped at 1 MiB. Either only the status is wanted, and the transfer
// stops as soon as it is known, or the whole body.
enum class HttpWant { Status, Body };
struct HttpAnswer {
  // A 2xx status within the time-outs; with HttpWant::Body also the whole
  // body within the time-outs and the cap.
  bool ok = false;
  std::string body;  // with HttpWant::Body and ok only
};
// Blocks until the answer is known. The transfer gives up (not ok) soon
// after *abort turns true. Safe to call on any thread.
HttpAnswer HttpTransfer(const std::string& url, HttpWant want, const std::atomic<bool>* abort = nullptr);
// The status code of an HTTP status line ("HTTP/1.1 200 OK"), 0 when the
// line is none.
int HttpStatusOfLine(std::string_view line);
// Sets up the HTTP library once; HttpTransfer calls it too. Call it on the
// main thread before the first transfer on another thread.
bool HttpReady();
// The body of a 2xx reply, nullopt on any failure.
std::optional<std::string> HttpGet(const Text& url);
