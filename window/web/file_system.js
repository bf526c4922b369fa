// The browser build has no file system (-sFILESYSTEM=0), and Emscripten's
// stand-ins for the calls that ask about files return without writing their
// answer: a status then reads whatever memory held, and kavelo-gen's check
// of --output against --header (cli/same_file.cpp) could find two names one
// file. Here every such call says that no file is there, as a folder
// without files would.

mergeInto(LibraryManager.library, {
  // ENOENT in Emscripten's numbering.
  __syscall_stat64: function () {
    return -44;
  },
  __syscall_lstat64: function () {
    return -44;
  },
  __syscall_fstatat64: function () {
    return -44;
  },
  __syscall_readlink: function () {
    return -44;
  },
  __syscall_getcwd: function () {
    return -44;
  },
});
