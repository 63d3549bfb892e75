#include "platform/stream/Stream.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/stream/Archive.h"
#include "platform/stream/FileStream.h"
#include "platform/stream/MemoryStream.h"

namespace {

const Text kUtf8Prefix = "utf8::";
const Text kZipPrefix = "ZIP::Incbin::";

bool IsHttp(const Text& url) {
  Text lower = url.Left(8).Lower();
  return lower.StartsWith("http://") || lower.StartsWith("https://");
}

// A file-size limit (ulimit -f) ends a process that writes past it, unless
// the signal it sends is ignored: then the write fails with its error, as
// on a full disk, and the save is reported and leaves the old file.
void WritePastTheSizeLimitFails() {
  static const bool ignored = signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  (void)ignored;
}

// Splits "ZIP::Incbin::NAME//entry" into archive name and entry.
bool SplitArchiveUrl(const Text& url, Text* archive, Text* entry) {
  if (!url.Left(kZipPrefix.Len()).Lower().StartsWith(kZipPrefix.Lower())) return false;
  Text rest = url.Mid(kZipPrefix.Len() + 1);
  int sep = rest.Instr("//");
  if (sep == 0) return false;
  *archive = rest.Left(sep - 1);
  *entry = rest.Mid(sep + 2);
  return true;
}

StreamRef OpenUrl(const Text& url, bool write) {
  if (url.StartsWith(kUtf8Prefix)) {
    StreamRef inner = OpenUrl(url.Mid(kUtf8Prefix.Len() + 1), write);
    if (inner) inner->utf8 = true;
    return inner;
  }
  Text archive, entry;
  if (SplitArchiveUrl(url, &archive, &entry)) {
    if (write) return nullptr;
    auto bytes = ReadArchiveEntry(archive, entry);
    return bytes ? std::make_shared<MemoryStream>(std::move(*bytes)) : nullptr;
  }
  if (IsHttp(url)) {
    if (write) return nullptr;
    auto body = HttpGet(url);
    return body ? std::make_shared<MemoryStream>(std::move(*body)) : nullptr;
  }
  if (url.Empty()) return nullptr;
  if (write) WritePastTheSizeLimitFails();
  return FileStream::Open(ResolvePath(url), write);
}

std::string EncodeLine(const StreamRef& s, const Text& text) {
  return s->utf8 ? text.Utf8() : text.Latin1();
}

// The file a save replaces: a link is followed to the file it names, so
// that the link stays a link and its target gets the new content.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(4096, '\0');
    ssize_t n = readlink(path.c_str(), link.data(), link.size());
    if (n <= 0 || static_cast<size_t>(n) >= link.size()) return path;
    link.resize(static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    if (link[0] != '/' && slash != std::string::npos) link = path.substr(0, slash + 1) + link;
    path = link;
  }
  return path;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A save writes "<target>.tmp<process id>"; one whose process no longer
// runs was left by a program killed mid-save.
std::string TempName(const std::string& target, pid_t pid) { return target + ".tmp" + std::to_string(pid); }

void RemoveStaleTemps(const std::string& target) {
  size_t slash = target.rfind('/');
  std::string prefix = target.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp";
  DIR* d = opendir(FolderOf(target).c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
    unlinkat(dirfd(d), name.c_str(), 0);
  }
  closedir(d);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// After a rename the folder's entry is flushed too, so that the new file
// is the one found after a power cut.
void SyncFolderOf(const std::string& path) {
  int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

StreamRef ReadFile(const Text& url) { return OpenUrl(url, false); }
StreamRef WriteFile(const Text& url) { return OpenUrl(url, true); }

void CloseFile(const StreamRef& stream) {
  if (stream) stream->Close();
}

Text ReadLine(const StreamRef& stream) {
  if (!stream) return Text();
  std::string bytes;
  char c;
  while (stream->Read(&c, 1) == 1) {
    if (c == '\n') break;
    bytes.push_back(c);
  }
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  return stream->utf8 ? Text(bytes) : Text::FromLatin1(bytes);
}

bool WriteLine(const StreamRef& stream, const Text& line) {
  if (!stream) return false;
  std::string bytes = EncodeLine(stream, line) + "\r\n";
  return stream->Write(bytes.data(), bytes.size()) == bytes.size();
}

bool Eof(const StreamRef& stream) { return !stream || stream->Eof(); }

std::optional<std::string> LoadBytes(const Text& url) {
  StreamRef s = ReadFile(url);
  if (!s) return std::nullopt;
  std::string bytes;
  char buf[65536];
  size_t n;
  while ((n = s->Read(buf, sizeof buf)) > 0) bytes.append(buf, n);
  s->Close();
  return bytes;
}

namespace {

// A file's bytes as text: a byte-order mark names UTF-16 or UTF-8; without
// one, valid UTF-8 is read as UTF-8, anything else as Latin-1.
Text DecodeText(const std::string& b) {
  auto utf16 = [&](size_t from, bool bigEndian) {
    std::u16string out;
    for (size_t i = from; i + 1 < b.size(); i += 2) {
      unsigned char hi = b[bigEndian ? i : i + 1], lo = b[bigEndian ? i + 1 : i];
      out.push_back(static_cast<char16_t>((hi << 8) | lo));
    }
    // A surrogate without its partner is no character: it reads as the
    // replacement character, which writes and reads back as it is.
    for (size_t i = 0; i < out.size(); ++i) {
      const bool high = out[i] >= 0xD800 && out[i] < 0xDC00, low = out[i] >= 0xDC00 && out[i] < 0xE000;
      if (high && i + 1 < out.size() && out[i + 1] >= 0xDC00 && out[i + 1] < 0xE000) ++i;
      else if (high || low) out[i] = 0xFFFD;
    }
    return Text(std::move(out));
  };
  if (b.size() >= 2 && (unsigned char)b[0] == 0xFE && (unsigned char)b[1] == 0xFF) return utf16(2, true);
  if (b.size() >= 2 && (unsigned char)b[0] == 0xFF && (unsigned char)b[1] == 0xFE) return utf16(2, false);
  if (b.size() >= 3 && b.compare(0, 3, "\xEF\xBB\xBF") == 0) return Text(std::string_view(b).substr(3));
  if (Text::IsValidUtf8(b)) return Text(b);
  return Text::FromLatin1(b);
}

}  // namespace

Text LoadText(const Text& url) {
  auto loaded = LoadBytes(url);
  return loaded ? DecodeText(*loaded) : Text();
}

bool SaveBytes(const std::string& bytes, const Text& url) {
  Text archive, entry;
  if (url.StartsWith(kUtf8Prefix) || SplitArchiveUrl(url, &archive, &entry) || IsHttp(url) || url.Empty())
    return false;
  std::string target = FollowLinks(ResolvePath(url).Utf8());
  struct stat st;
  bool exists = stat(target.c_str(), &st) == 0;
  // A folder, a pipe or a device is never replaced by a file, and a file
  // without write permission is one its owner keeps as it is (also when the
  // program runs as root, which may write anything).
  if (exists && (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0))
    return false;
  RemoveStaleTemps(target);
  WritePastTheSizeLimitFails();
  // Write beside the target, flush it to the disk, then rename it over the
  // target: a crash, a power cut or a full disk never leaves a truncated
  // file behind.
  std::string temp = TempName(target, getpid());
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return false;
  bool ok = true;
  if (exists) {
    // The new file keeps the old one's permissions (and owner, where that
    // can be given).
    ok = fchmod(fd, st.st_mode & 07777) == 0;
    if (geteuid() == 0 && fchown(fd, st.st_uid, st.st_gid) != 0) ok = false;
  }
  ok = ok && WriteAll(fd, bytes) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(target);
  return true;
}

bool SaveText(const Text& text, const Text& url, TextFormat format) {
  // Latin-1 only where its bytes read back as the same text: some runs of
  // Latin-1 letters ("Ã\x9C") form valid UTF-8, and a file starting with
  // "ÿþ" would read as UTF-16; those are written as UTF-8 behind a mark.
  if (format == TextFormat::Latin1 && text.IsLatin1()) {
    std::string latin = text.Latin1();
    if (DecodeText(latin) == text) return SaveBytes(latin, url);
  }
  std::string bytes = text.Utf8();
  if (format == TextFormat::Latin1) bytes = "\xEF\xBB\xBF" + bytes;
  return SaveBytes(bytes, url);
}

bool CopyFile(const Text& source, const Text& destination) {
  auto bytes = LoadBytes(source);
  return bytes && SaveBytes(*bytes, destination);
}

bool CreateDir(const Text& path) {
  std::string p = path.Utf8();
  for (size_t i = 1; i <= p.size(); ++i) {
    if (i == p.size() || p[i] == '/') {
      std::string part = p.substr(0, i);
      if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return FileType(path) == FileKind::Dir;
}

FileKind FileType(const Text& path) {
  struct stat st;
  if (stat(ResolvePath(path).Utf8().c_str(), &st) != 0) return FileKind::None;
  return S_ISDIR(st.st_mode) ? FileKind::Dir : FileKind::File;
}

bool DeleteFile(const Text& path) { return std::remove(ResolvePath(path).Utf8().c_str()) == 0; }

Text ResolvePath(const Text& path) {
  struct stat st;
  std::string p = path.Utf8();
  if (stat(p.c_str(), &st) == 0) return path;
  int slash = 0;
  for (int i = path.Len(); i >= 1; --i)
    if (path.Asc(i) == '/') { slash = i; break; }
  Text dir = slash ? path.Left(slash) : Text("./");
  Text name = path.Mid(slash + 1);
  if (name.Empty()) return path;
  Text wanted = name.Lower();
  DIR* d = opendir(dir.Utf8().c_str());
  if (!d) return path;
  Text found;
  while (dirent* e = readdir(d)) {
    Text candidate(e->d_name);
    if (candidate.Lower() == wanted) {
      found = candidate;
      break;
    }
  }
  closedir(d);
  if (found.Empty()) return path;
  return (slash ? path.Left(slash) : Text()) + found;
}

Text StripDir(const Text& path) {
  for (int i = path.Len(); i >= 1; --i)
    if (path.Asc(i) == '/' || path.Asc(i) == '\\') return path.Mid(i + 1);
  return path;
}

Text ExtractDir(const Text& path) {
  for (int i = path.Len(); i >= 1; --i)
    if (path.Asc(i) == '/' || path.Asc(i) == '\\') return path.Left(i - 1);
  return Text();
}

Text StripExt(const Text& path) {
  for (int i = path.Len(); i >= 1; --i) {
    int c = path.Asc(i);
    if (c == '/' || c == '\\') break;
    if (c == '.') return path.Left(i - 1);
  }
  return path;
}

Text StripAll(const Text& path) { return StripExt(StripDir(path)); }
