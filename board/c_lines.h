// The lines of a C text the board writes (the module, the programs), each
// ended as the text asks, with its comments in the languages asked for.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "module_c.h"
#include "module_comments.h"

namespace kavelo::board {

class CLines {
  public:
    explicit CLines(const ModuleText& text) : text_(text) {}
    void add(std::string_view line) { out_.append(line).append(text_.line_end); }
    void blank() { out_.append(text_.line_end); }
    // A comment in the languages asked for, indented.
    void comment(const Said& said, std::string_view indent = "") {
        for (const std::string& line : comment_lines(said, text_.language)) {
            add(std::string(indent) + "/* " + line + " */");
        }
    }
    // A block comment of several sentences, each in the languages asked for.
    void block(const std::vector<Said>& sentences) {
        add("/*");
        for (const Said& said : sentences) {
            for (const std::string& line : comment_lines(said, text_.language)) add(" * " + line);
        }
        add(" */");
    }
    std::string take() { return std::move(out_); }

  private:
    const ModuleText& text_;
    std::string out_;
};

}  // namespace kavelo::board
