## Pins of the blink board
set_property PACKAGE_PIN E3 [get_ports clk]
set_property IOSTANDARD LVCMOS33 [get_ports clk]
create_clock -period 10.000 -name sys_clk -waveform {0 5} [get_ports clk]

# Светодиоды: braced and quoted names with brackets
set_property -dict { PACKAGE_PIN H17   IOSTANDARD LVCMOS33 } [get_ports { led[0] }]; #IO_L18P Sch=led[0]
set_property -dict {PACKAGE_PIN K15 IOSTANDARD LVCMOS25} [get_ports "led\[1\]"]
set_property IOSTANDARD LVCMOS18 [get_ports {led[*]}]

set_property PACKAGE_PIN \
    J13 [get_ports {btn}]
set_property IOSTANDARD LVCMOS33 [get_ports {btn uart_tx}]
set_property PULLUP true [get_ports btn]
set_input_delay -clock sys_clk 2.0 [get_ports btn]
#set_property PACKAGE_PIN A1 [get_ports btn]
set_property PACKAGE_PIN D4 [get_ports uart_tx] ;# the serial line
