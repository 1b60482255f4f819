# SPDX-License-Identifier: MIT
# Run by CPack once the Linux archive's files are staged: the readme beside
# bin/ and share/, and the list of every file the archive puts under
# ~/.local, for removing them.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${CPACK_TEMPORARY_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(APPEND files ${CPACK_RELEASE_FILES_LIST})
list(SORT files)
list(JOIN files "\n" text)
file(WRITE ${CPACK_TEMPORARY_DIRECTORY}/${CPACK_RELEASE_FILES_LIST} "${text}\n")
file(COPY_FILE ${CPACK_RELEASE_README} ${CPACK_TEMPORARY_DIRECTORY}/README.txt)
