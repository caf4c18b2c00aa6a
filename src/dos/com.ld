/* A .COM program: one flat image loaded at offset 0x100 of its segment,
   entered at its first byte. Past its data comes its own stack, and past
   that the rest of the block DOS gave it, for the copy of PATH. */
OUTPUT_FORMAT(binary)
ENTRY(_start)
SECTIONS
{
	. = 0x100;
	.text : { *(.start) *(.text .text.*) }
	.rodata : { *(.rodata .rodata.*) }
	.data : { *(.data .data.*) }
	.bss (NOLOAD) : {
		__bss_start = .;
		*(.bss .bss.*) *(COMMON)
		__bss_end = .;
	}
	/DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
	dos_stack_top = ALIGN(__bss_end, 16) + 2048;
	dos_free_start = dos_stack_top;
}
