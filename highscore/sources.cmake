# The sources of the highscore file logic, relative to this folder. The library below and the
# fuzz project (tests/fuzz), which compiles them with its own instrumentation, both read them here.
set(DUZUVEREZUR_HIGHSCORE_SOURCES
  file_lock.cpp
  file_replacement.cpp
  highscore_entry.cpp
  highscore_name_question.cpp
  in_out_error.cpp
  in_place_rewrite.cpp
  link_target.cpp
  lock_file.cpp
  highscore_file.cpp
  posix_file.cpp
  rewrite_journal.cpp
  temporary_files.cpp
  windows1252.cpp
  writer_identity.cpp
)
