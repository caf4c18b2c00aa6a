/* DOS start-up and termination for a .COM program. DOS enters at offset
   0x100 with every segment register on our one segment, and gives us the
   largest free block, which may be far smaller than 64 KiB. The C++ code is
   32-bit code run in real mode, so it needs a 386 and clean upper halves
   of the registers it addresses with. */

	.code16gcc
	.section .start, "ax"
	.globl	_start
_start:
	cld

	/* Where the block ends: the word at offset 2 of the PSP names the
	   first paragraph past it. One segment reaches 64 KiB of it at most. */
	movw	%cs, %ax
	movw	2, %dx
	subw	%ax, %dx
	movl	$0x10000, %ebx
	cmpw	$0x1000, %dx
	jae	1f
	movzwl	%dx, %ebx
	shll	$4, %ebx
1:
	/* The image, its data and our own stack must fit in the block, or
	   nothing past it may be touched: status 4, no memory. */
	cmpl	$dos_stack_top, %ebx
	jb	no_memory
	movl	$dos_stack_top, %esp
	movl	%ebx, dos_block_end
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

no_memory:
	movw	$0x4c04, %ax
	int	$0x21

	/* In the image, not the BSS, which is cleared after it is set. */
	.data
	.globl	dos_block_end
dos_block_end:
	.long	0
