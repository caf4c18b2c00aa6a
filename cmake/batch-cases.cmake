# The batch-file cases of tests/batch_cases.py, run on this machine under a
# stand-in for the target platform: dosbox for DOS, wine for Windows.
# The artefacts: the program, or the package that holds it, and any
# harness the cases use.
function(add_batch_cases kind runner)
  find_program(${runner}_program ${runner} REQUIRED)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME ${kind}_cases
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/batch_cases.py
            ${kind} ${${runner}_program} ${ARGN})
endfunction()
