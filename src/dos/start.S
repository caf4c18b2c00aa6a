/* DOS start-up and termination for a .COM program. DOS enters at offset
   0x100 with every segment register on our one segment. The C++ code is
   32-bit code run in real mode, so it needs a 386 and clean upper halves
   of the registers it addresses with. */

	.code16gcc
	.section .start, "ax"
	.globl	_start
_start:
	cld
	movzwl	%sp, %esp
	xorl	%ebp, %ebp

	/* DOS does not clear memory past the image. */
	movw	$__bss_start, %di
	movw	$__bss_end, %cx
	subw	%di, %cx
	xorb	%al, %al
	rep stosb

	/* status = main(argc, argv) */
	pushl	$dos_argv
	calll	dos_split_args
	pushl	%eax
	calll	main

	/* Terminate with the status in AL. */
	movb	$0x4c, %ah
	int	$0x21
