# The Debian package's own documents, made from the repository's: the copyright file from LICENSE,
# the changelog from NEWS, and the release that NEWS names first.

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

# tablespin_debian_changelog(news maintainer output): NEWS in Debian's changelog format, each
# entry signed by the package's maintainer on the entry's date, at midnight UTC.
function(tablespin_debian_changelog news maintainer output)
  file(STRINGS ${news} lines)
  set(changelog "")
  set(version "")
  # The line after the last entry closes it, as each heading closes the entry before.
  foreach(line IN LISTS lines ITEMS "Tablespin end, 0-0-0")
    if(NOT line MATCHES "^Tablespin ([^ ]+), ([0-9]+-[0-9]+-[0-9]+)$")
      string(APPEND changes "${line}\n")
      continue()
    endif()
    if(NOT version STREQUAL "")
      execute_process(COMMAND date -u -R -d ${date} OUTPUT_VARIABLE signed OUTPUT_STRIP_TRAILING_WHITESPACE
                      COMMAND_ERROR_IS_FATAL ANY)
      string(STRIP "${changes}" changes)
      string(APPEND changelog "tablespin (${version}) unstable; urgency=medium\n\n  ${changes}\n\n"
             " -- ${maintainer}  ${signed}\n\n")
    endif()
    set(version ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    set(changes "")
  endforeach()
  string(STRIP "${changelog}" changelog)
  file(WRITE ${output} "${changelog}\n")
endfunction()
