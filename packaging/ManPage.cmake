# Writes the manual page, gzipped, from the program's own --help:
#   cmake -DPROGRAM=<zedfall> [-DEMULATOR=<runner>] -DVERSION=<v> -DDATE=<yyyy-mm-dd>
#         -DOUTPUT=<zedfall.6.gz> -P ManPage.cmake
# The help's "usage:" entries become the SYNOPSIS and its "options:" entries the OPTIONS; an
# entry is a term, two or more spaces and its text, continued on deeper-indented lines.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${EMULATOR} ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT help MATCHES "usage:\n.*options:\n")
  message(FATAL_ERROR "${PROGRAM} --help failed (${status}) or has no usage and options; "
    "no manual page written")
endif()

# The help is split into lines as a CMake list, so its semicolons stand in for a while as a
# character help text never holds.
string(ASCII 31 semicolon)

# Text as roff reads it: backslashes and minus signs escaped, a leading dot or quote guarded.
function(roff_text text out)
  string(REPLACE "${semicolon}" ";" text "${text}")
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A term in bold, its upper-case arguments in italics.
function(roff_term term out)
  roff_text("${term}" term)
  string(REGEX REPLACE "([A-Z][A-Z0-9,]*)" "\\\\fI\\1\\\\fB" term "${term}")
  set(${out} "\\fB${term}\\fR" PARENT_SCOPE)
endfunction()

set(section "")
set(usage "")
set(options "")
string(REPLACE ";" "${semicolon}" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([a-z]+):$")
    set(section ${CMAKE_MATCH_1})
  elseif(NOT section MATCHES "^(usage|options)$")
    continue()
  elseif(line MATCHES "^  ([^ ]+( [^ ]+)*)(  +(.*))?$")
    roff_term("${CMAKE_MATCH_1}" term)
    roff_text("${CMAKE_MATCH_4}" text)
    string(APPEND ${section} ".TP\n${term}\n")
    if(NOT text STREQUAL "")
      string(APPEND ${section} "${text}\n")
    endif()
  elseif(line MATCHES "^   +(.*)$")
    roff_text("${CMAKE_MATCH_1}" text)
    string(APPEND ${section} "${text}\n")
  endif()
endforeach()

set(page ".TH ZEDFALL 6 \"${DATE}\" \"zedfall ${VERSION}\" \"Games\"
.SH NAME
zedfall \\- first\\-person zombie shooter
.SH SYNOPSIS
${usage}.SH DESCRIPTION
Zedfall is a single\\-player first\\-person zombie shooter: pick a weapon and a level, and clear
the level of its zombies before the clock runs out.
Started without options, it opens a window; the game is played with the keyboard and mouse, a
gamepad or touch.
.SH OPTIONS
${options}.SH FILES
Progress, settings, analytics and the log are kept in the data directory given by
\\fB\\-\\-data\\-dir\\fR.
")
get_filename_component(dir ${OUTPUT} DIRECTORY)
get_filename_component(name ${OUTPUT} NAME_WE)
set(roff ${dir}/${name}.6)
file(WRITE ${roff} "${page}")
execute_process(COMMAND gzip -9 -n -c ${roff} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed (${status}) on ${roff}")
endif()
