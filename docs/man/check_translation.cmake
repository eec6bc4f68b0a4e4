# Checks that a translated manual page keeps the shape of the English one: the same sections,
# paragraphs and items in the same order, the same options named, and the same examples, so
# that an option, key or file added to one page and not to the other is caught.
#   cmake -DORIGINAL=thousand.6 -DTRANSLATION=ru/thousand.6 -P check_translation.cmake

function(page_parts file structure_out options_out examples_out)
  file(STRINGS ${file} lines ENCODING UTF-8 REGEX "^\\.(SH|SS|TP|PP|RS|RE|nf|fi|br)( |$)")
  set(structure)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^\\.[A-Za-z]+" request "${line}")
    list(APPEND structure ${request})
  endforeach()
  file(READ ${file} page)
  string(REGEX MATCHALL "\\\\-\\\\-[a-z]+" options "${page}")
  list(SORT options)
  list(REMOVE_DUPLICATES options)
  string(REGEX MATCHALL "\n\\.nf\n[^.]*(\\.[^f][^\n]*\n[^.]*)*\\.fi\n" examples "${page}")
  set(${structure_out} "${structure}" PARENT_SCOPE)
  set(${options_out} "${options}" PARENT_SCOPE)
  set(${examples_out} "${examples}" PARENT_SCOPE)
endfunction()

page_parts(${ORIGINAL} original_structure original_options original_examples)
page_parts(${TRANSLATION} translation_structure translation_options translation_examples)

if(NOT original_structure STREQUAL translation_structure)
  string(REPLACE ";" " " original_structure "${original_structure}")
  string(REPLACE ";" " " translation_structure "${translation_structure}")
  message(FATAL_ERROR "${TRANSLATION} is built of\n  ${translation_structure}\n"
                      "where ${ORIGINAL} is built of\n  ${original_structure}")
endif()
if(NOT original_options STREQUAL translation_options)
  message(FATAL_ERROR "${TRANSLATION} names the options ${translation_options}, "
                      "${ORIGINAL} ${original_options}")
endif()
if(NOT original_examples STREQUAL translation_examples)
  message(FATAL_ERROR "${TRANSLATION}'s examples differ from those of ${ORIGINAL}")
endif()
