# The installed documents made from the repository's: the copyright file from LICENSE, and the
# release that NEWS names first.

# tablespin_latest_release(news version_var date_var): the version and the date (YYYY-MM-DD) of
# NEWS's first entry, whose heading reads "Tablespin VERSION, DATE".
function(tablespin_latest_release news version_var date_var)
  file(STRINGS ${news} headings REGEX "^Tablespin [^ ]+, [0-9]+-[0-9]+-[0-9]+$")
  list(GET headings 0 latest)
  string(REGEX REPLACE "^Tablespin ([^ ]+), (.*)$" "\\1;\\2" latest "${latest}")
  list(GET latest 0 version)
  list(GET latest 1 date)
  set(${version_var} ${version} PARENT_SCOPE)
  set(${date_var} ${date} PARENT_SCOPE)
endfunction()

# tablespin_debian_copyright(license output): the machine-readable copyright file, its holder and
# its licence text taken from LICENSE (the MIT licence, "Expat" in Debian's short names).
function(tablespin_debian_copyright license output)
  file(STRINGS ${license} lines)
  list(FILTER lines INCLUDE REGEX "^Copyright \\(c\\) ")
  string(REGEX REPLACE "^Copyright \\(c\\) " "" holder "${lines}")
  file(READ ${license} text)
  # The licence's text, from "Permission is hereby granted" on, as a field's continuation lines.
  string(FIND "${text}" "Permission is hereby granted" start)
  string(SUBSTRING "${text}" ${start} -1 text)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  file(WRITE ${output} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Tablespin
Comment: Everything in this package is Tablespin's own work. The libraries it
 runs on (Qt 6, ICU, the C and C++ libraries, and the sound library it opens
 when there is one) come in packages of their own, each with its copyright file.

Files: *
Copyright: ${holder}
License: Expat

License: Expat
 ${text}
")
endfunction()

