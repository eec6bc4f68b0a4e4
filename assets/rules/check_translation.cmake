# Checks that a translation of the rules page keeps the Russian page's shape: the same tags in
# the same order (but for <html>, which names the page's language) and the same numbers in the
# same order in its text, so that a rule changed on one page and not on the other is caught.
#   cmake -DORIGINAL=rules.html -DTRANSLATION=en/rules.html -DLANGUAGE=en -P check_translation.cmake

function(page_parts file tags_out numbers_out)
  file(READ ${file} page)
  string(REGEX MATCHALL "<[^>]*>" tags "${page}")
  list(FILTER tags EXCLUDE REGEX "^<html[ >]")
  string(REGEX REPLACE "<[^>]*>" " " text "${page}")
  string(REGEX MATCHALL "[0-9]+" numbers "${text}")
  set(${tags_out} "${tags}" PARENT_SCOPE)
  set(${numbers_out} "${numbers}" PARENT_SCOPE)
endfunction()

function(compare what original translation)
  list(LENGTH original original_count)
  list(LENGTH translation translation_count)
  set(index 0)
  while(index LESS original_count AND index LESS translation_count)
    list(GET original ${index} left)
    list(GET translation ${index} right)
    if(NOT left STREQUAL right)
      message(FATAL_ERROR "${TRANSLATION}: ${what} ${index} is '${right}' where ${ORIGINAL} has '${left}'")
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  if(NOT original_count EQUAL translation_count)
    message(FATAL_ERROR "${TRANSLATION} has ${translation_count} ${what}s, ${ORIGINAL} ${original_count}")
  endif()
endfunction()

page_parts(${ORIGINAL} original_tags original_numbers)
page_parts(${TRANSLATION} translation_tags translation_numbers)
compare(tag "${original_tags}" "${translation_tags}")
compare(number "${original_numbers}" "${translation_numbers}")

file(READ ${TRANSLATION} page)
if(NOT page MATCHES "<html lang=\"${LANGUAGE}\">")
  message(FATAL_ERROR "${TRANSLATION} does not say <html lang=\"${LANGUAGE}\">")
endif()
