# DOS .COM programs from the host's own GCC: -m16 makes 32-bit code that
# runs in real mode, so the program needs a 386 or later.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_ASM_COMPILER gcc)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# No library at all; and no calls the compiler invents (memset and the like).
set(dos_flags "-m16 -march=i386 -ffreestanding -fno-pic -fno-asynchronous-unwind-tables -fno-stack-protector -fno-tree-loop-distribute-patterns --param=min-pagesize=0")
set(CMAKE_C_FLAGS_INIT "${dos_flags}")
set(CMAKE_CXX_FLAGS_INIT "${dos_flags} -fno-threadsafe-statics")
set(CMAKE_ASM_FLAGS_INIT "-m16")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m16 -nostdlib -static -no-pie -Wl,--build-id=none")

set(PATHHAS_DOS TRUE)
