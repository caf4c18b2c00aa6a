/* A .COM program: one flat image loaded at offset 0x100 of its segment,
   entered at its first byte. */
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
}
/* Leave the top of the segment to the stack. */
ASSERT(__bss_end <= 0xF000, "PATHHAS.COM: data leaves no room for the stack")
