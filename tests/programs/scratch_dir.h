// A fresh folder under /tmp for the files of one test, removed with its
// contents at the end.
#pragma once

#include <string>
#include <vector>

namespace kavelo::test {

class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + name.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // The names of the entries, sorted.
    std::vector<std::string> entries() const;

  private:
    std::string path_;
};

// Writes `bytes` to `path`, replacing it.
void write_file(const std::string& path, const std::string& bytes);
// The bytes of `path`; empty when it cannot be read.
std::string read_file(const std::string& path);

}  // namespace kavelo::test
