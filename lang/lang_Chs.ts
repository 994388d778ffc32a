<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ALarmHistoryModelEx</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation>确认人</translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation>确认时间</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>ALarmRecordHistoryDetailInfoDlg</name>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Device Time</source>
        <translation>设备时间</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation>确认人</translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation>确认时间</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>报警详情</translation>
    </message>
</context>
<context>
    <name>ALarmRecordModelEx</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>设备不存在。</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>设备离线。</translation>
    </message>
    <message>
        <source>No recording found within the specified period of time.</source>
        <translation>指定时间段内未找到录像。</translation>
    </message>
    <message>
        <source>%1 is disconnected from the network.</source>
        <translation>%1网络已断开。</translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Mobile APP</source>
        <translation>手机APP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Built on</source>
        <translation>构建于</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于%1</translation>
    </message>
    <message>
        <source>%1 Built on %2 %3</source>
        <translation>%1 构建于 %2 %3</translation>
    </message>
</context>
<context>
    <name>AccessCtrlChnForm</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>Close Door</source>
        <translation>关门</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Door Status</source>
        <translation>门状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>AccessCtrlForm</name>
    <message>
        <source>Manual Control</source>
        <translation>手动控制</translation>
    </message>
    <message>
        <source>Visitor Config</source>
        <translation>访客配置</translation>
    </message>
    <message>
        <source>Visitor Management</source>
        <translation>访客管理</translation>
    </message>
    <message>
        <source>Records Search</source>
        <translation>记录查询</translation>
    </message>
</context>
<context>
    <name>AccessCtrlInoutRecord</name>
    <message>
        <source>In</source>
        <translation>进</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>员工</translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation>未识别</translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation>起止时间</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>最近90天</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>门</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Fewer conditions</source>
        <translation>收起条件</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Entry/Exit Time</source>
        <translation>进出时间</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Captured Photo</source>
        <translation>抓拍照片</translation>
    </message>
    <message>
        <source>Registered Photo</source>
        <translation>注册照片</translation>
    </message>
    <message>
        <source>Entry/Exit Records</source>
        <translation>出入记录</translation>
    </message>
    <message>
        <source>Entry Exit Records</source>
        <translation>出入记录</translation>
    </message>
    <message>
        <source>Export Access Control Records</source>
        <translation>导出门禁记录</translation>
    </message>
</context>
<context>
    <name>AccessCtrlListPage</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>AccessCtrlRecordForm</name>
    <message>
        <source>Entry/Exit Records</source>
        <translation>出入记录</translation>
    </message>
    <message>
        <source>Attendance Statistics</source>
        <translation>考勤统计</translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorAppointDetail</name>
    <message>
        <source>Sign In</source>
        <translation>访客登记</translation>
    </message>
    <message>
        <source>Complete Basic Info</source>
        <translation>完善基本信息</translation>
    </message>
    <message>
        <source>Assign Access Permission</source>
        <translation>分配通行权限</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorBasicInfo</name>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1～%2个字符</translation>
    </message>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation>访客姓名</translation>
    </message>
    <message>
        <source>Total Visitors</source>
        <translation>来访人数</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source>Person to Visit</source>
        <translation>被访人</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Photo of Visitor</source>
        <translation>访客照片</translation>
    </message>
    <message>
        <source>(Up to 6 photos)</source>
        <translation>(最多6张照片)</translation>
    </message>
    <message>
        <source>Please enter the visitor&apos;s name.</source>
        <translation>请输入访客姓名。</translation>
    </message>
    <message>
        <source>Please enter the ID number.</source>
        <translation>请输入证件号。</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>Please enter a full name to narrow down search results.</source>
        <translation>请输入完整姓名以缩小查询范围。</translation>
    </message>
    <message>
        <source>%1 cannot exceed %2 characters.</source>
        <translation>%1不能超过%2个字符。</translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorInfo</name>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation>访客姓名</translation>
    </message>
    <message>
        <source>Person to Visit</source>
        <translation>被访人</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>访客登记</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>签离</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Visitor Info</source>
        <translation>访客信息</translation>
    </message>
    <message>
        <source>Export Visitor Info</source>
        <translation>导出访客信息</translation>
    </message>
    <message>
        <source>Signed out at %1</source>
        <translation>已于 %1 签离</translation>
    </message>
</context>
<context>
    <name>AccessCtrlVisitorPermissionInfo</name>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation>访客姓名</translation>
    </message>
    <message>
        <source>Valid Time</source>
        <translation>有效时间</translation>
    </message>
    <message>
        <source>Permission Group</source>
        <translation>权限组</translation>
    </message>
    <message>
        <source>Please select a permission group.</source>
        <translation>请选择权限组。</translation>
    </message>
</context>
<context>
    <name>AccessDevModelEx</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
</context>
<context>
    <name>AccessFaceBatchAddDlg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>AccessFaceLibDlg</name>
    <message>
        <source>Library Name</source>
        <translation>库名称</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>人员库</translation>
    </message>
</context>
<context>
    <name>AccessFaceLibForm</name>
    <message>
        <source>Library</source>
        <translation>人员库</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source> Search</source>
        <translation> 查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Generate Template</source>
        <translation>生成模板</translation>
    </message>
    <message>
        <source>Add One Person</source>
        <translation>单个添加</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>Name(Max. 20 characters)</source>
        <translation>姓名(最多20个字符)</translation>
    </message>
    <message>
        <source>Gender (Unidentified  Male  Female)</source>
        <translation>性别 (未知  男  女)</translation>
    </message>
    <message>
        <source>No.(Max. 15 characters: letters digits underlines hyphens)</source>
        <translation>编号(最多15个字符：字母 数字 下划线 连字符)</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>ID Type (ID Card/Other)</source>
        <translation>证件类型 (身份证/其他)</translation>
    </message>
    <message>
        <source>ID No.(Max. 20 characters: letters digits)</source>
        <translation>证件号码(最多20个字符：字母 数字)</translation>
    </message>
    <message>
        <source>IC Card No.(Max. 20 Characters)</source>
        <translation>IC卡号(最多20个字符)</translation>
    </message>
    <message>
        <source>Remarks(Max. 20 characters)</source>
        <translation>备注(最多20个字符)</translation>
    </message>
    <message>
        <source>Image Path(Full path)</source>
        <translation>图片路径(完整路径)</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Access Control Person Template</source>
        <translation>门禁人员模板</translation>
    </message>
    <message>
        <source>Template File(*.csv)</source>
        <translation>模板文件(*.csv)</translation>
    </message>
    <message>
        <source>Template generated successfully.</source>
        <translation>模板生成成功。</translation>
    </message>
    <message>
        <source>Access Control Person Info</source>
        <translation>门禁人员信息</translation>
    </message>
    <message>
        <source>Export Person Info</source>
        <translation>导出人员信息</translation>
    </message>
    <message>
        <source>Access Control Person Info(*.csv)</source>
        <translation>门禁人员信息(*.csv)</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>导出已完成。</translation>
    </message>
</context>
<context>
    <name>AccessFaceLibList</name>
    <message>
        <source>Free Space:</source>
        <translation>剩余空间：</translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation>是否删除？</translation>
    </message>
</context>
<context>
    <name>AccessFaceLibMemeberModel</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source>IC Card No.</source>
        <translation>IC卡号</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>AccessForm</name>
    <message>
        <source>Library Management</source>
        <translation>库管理</translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation>实时监控</translation>
    </message>
    <message>
        <source>Entry/Exit Records</source>
        <translation>通行记录</translation>
    </message>
</context>
<context>
    <name>AccessLibMemberDlg</name>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Add to Lib</source>
        <translation>添加到库</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation>%1到%2个字符，不包括%3</translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-).</source>
        <translation>%1到%2个字符，可包含字母(a-z, A-Z)、数字(0-9)、下划线(_)、连字符(-)。</translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9).</source>
        <translation>%1到%2个字符，可包含字母(a-z, A-Z)、数字(0-9)。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source>IC Card No.</source>
        <translation>IC卡号</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Note: To continue editing, click Next.</source>
        <translation>注：继续编辑请点击下一个。</translation>
    </message>
    <message>
        <source>Note: Please add a picture or enter an IC Card No..</source>
        <translation>注：请添加图片或输入IC卡号。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>Please enter the No.</source>
        <translation>请输入编号。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>AccessLiveForm</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>1-Window</source>
        <translation>1画面</translation>
    </message>
    <message>
        <source>3-Window</source>
        <translation>3画面</translation>
    </message>
    <message>
        <source>4-Window</source>
        <translation>4画面</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation>全部抓图</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation>通行记录</translation>
    </message>
    <message>
        <source>Access Config</source>
        <translation>门禁配置</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>No Mask</source>
        <translation>未戴口罩</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Alarm Time: %1</source>
        <translation>报警时间：%1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>姓名：%1</translation>
    </message>
    <message>
        <source>No.: %1</source>
        <translation>编号：%1</translation>
    </message>
    <message>
        <source>ID No.: %1</source>
        <translation>证件号码：%1</translation>
    </message>
    <message>
        <source>IC Card No.: %1</source>
        <translation>IC卡号：%1</translation>
    </message>
    <message>
        <source>Alarm Source: %1</source>
        <translation>报警源：%1</translation>
    </message>
    <message>
        <source>Mask Type: %1</source>
        <translation>口罩类型：%1</translation>
    </message>
    <message>
        <source>Temperature: %1%2</source>
        <translation>温度：%1%2</translation>
    </message>
</context>
<context>
    <name>AccessRecordDetail</name>
    <message>
        <source>Pass-Thru Details</source>
        <translation>通行详情</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Library Photo</source>
        <translation>库图片</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation>个人信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号码</translation>
    </message>
    <message>
        <source>IC Card No.</source>
        <translation>IC卡号</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>Temperature(℃)</source>
        <translation>温度(℃)</translation>
    </message>
    <message>
        <source>Temperature(℉)</source>
        <translation>温度(℉)</translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation>查看原图</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>AccessRecordForm</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>IC Card No.</source>
        <translation>IC卡号</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>No Mask</source>
        <translation>未戴口罩</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Export Text </source>
        <translation>导出文本 </translation>
    </message>
    <message>
        <source>Export Text and Image</source>
        <translation>导出文本和图片</translation>
    </message>
    <message>
        <source>Access Control Device</source>
        <translation>门禁设备</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Authentication Result</source>
        <translation>认证结果</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Please choose an access controller.</source>
        <translation>请选择门禁设备。</translation>
    </message>
    <message>
        <source>Please set the temperature range.</source>
        <translation>请设置温度范围。</translation>
    </message>
    <message>
        <source>The temperature range is invalid.</source>
        <translation>温度范围无效。</translation>
    </message>
    <message>
        <source>Please enter the name.</source>
        <translation>请输入姓名。</translation>
    </message>
    <message>
        <source>Please enter the IC card number.</source>
        <translation>请输入IC卡号。</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>Add To Lib</source>
        <translation>添加到库</translation>
    </message>
    <message>
        <source>details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Pass Records</source>
        <translation>通行记录</translation>
    </message>
    <message>
        <source>Export Pass Records</source>
        <translation>导出通行记录</translation>
    </message>
    <message>
        <source>Pass Records(*.csv)</source>
        <translation>通行记录(*.csv)</translation>
    </message>
    <message>
        <source>Export Access Passing Records</source>
        <translation>导出门禁通行记录</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Library Photo</source>
        <translation>底库照片</translation>
    </message>
</context>
<context>
    <name>AccessSelectLibDlg</name>
    <message>
        <source>Select Library</source>
        <translation>选择库</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select at least one face library.</source>
        <translation>请至少选择一个人脸库。</translation>
    </message>
</context>
<context>
    <name>AccessSnapInfoShow</name>
    <message>
        <source>View Live Video</source>
        <translation>查看实时视频</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>未找到</translation>
    </message>
</context>
<context>
    <name>AccessctrlBlackListDetail</name>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Please enter the ID number.</source>
        <translation>请输入证件号。</translation>
    </message>
</context>
<context>
    <name>AccessctrlBlackListInfo</name>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>The black list could not be read.</source>
        <translation>无法读取黑名单。</translation>
    </message>
</context>
<context>
    <name>AccessctrlPermissionGroupDetail</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Copy From</source>
        <translation>复制自</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Select Channel</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Selected Channel</source>
        <translation>已选通道</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Permission Group</source>
        <translation>添加权限组</translation>
    </message>
    <message>
        <source>Please enter the permission group name.</source>
        <translation>请输入权限组名称。</translation>
    </message>
    <message>
        <source>Please add at least one door channel.</source>
        <translation>请至少添加一个门通道。</translation>
    </message>
</context>
<context>
    <name>AccessctrlPermissionGroupInfo</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>The permission groups could not be read.</source>
        <translation>无法读取权限组。</translation>
    </message>
</context>
<context>
    <name>AccessctrlVisitorBasicInfoDisplay</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Visitor Info</source>
        <translation>访客信息</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>签离</translation>
    </message>
</context>
<context>
    <name>AccessctrlVisitorCfg</name>
    <message>
        <source>Permission Group</source>
        <translation>权限组</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名单</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1 (to)</source>
        <translation>%1（至）</translation>
    </message>
    <message>
        <source>More Pages</source>
        <translation>更多页面</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Previous Month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Choose Dates</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Choose Time</source>
        <translation>选择时间</translation>
    </message>
    <message>
        <source>Choose Alarm Types</source>
        <translation>选择报警类型</translation>
    </message>
    <message>
        <source>Map Preview</source>
        <translation>地图预览</translation>
    </message>
    <message>
        <source>Add Video Wall</source>
        <translation>添加电视墙</translation>
    </message>
    <message>
        <source>Video Walls</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>1-Window</source>
        <translation>1画面</translation>
    </message>
    <message>
        <source>4-Window</source>
        <translation>4画面</translation>
    </message>
    <message>
        <source>9-Window</source>
        <translation>9画面</translation>
    </message>
    <message>
        <source>16-Window</source>
        <translation>16画面</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Show or Hide the Panel</source>
        <translation>显示或隐藏面板</translation>
    </message>
    <message>
        <source>More Items</source>
        <translation>更多项</translation>
    </message>
</context>
<context>
    <name>ActionManager</name>
    <message>
        <source>Scale</source>
        <translation>原始比例</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Display Ratio</source>
        <translation>显示比例</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Continuous Snapshot</source>
        <translation>连续抓图</translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation>全部抓图</translation>
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation>开始本地录像</translation>
    </message>
    <message>
        <source>Start Central Recording</source>
        <translation>开始中心录像</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Fisheye Control</source>
        <translation>鱼眼控制</translation>
    </message>
    <message>
        <source>Enable Tracking Mode</source>
        <translation>启用跟踪模式</translation>
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation>开启电子放大</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation>开始剪辑</translation>
    </message>
    <message>
        <source>Stop Clipping</source>
        <translation>停止剪辑</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation>摄像机信息</translation>
    </message>
    <message>
        <source>Start Instant Playback</source>
        <translation>开始即时回放</translation>
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>视频参数</translation>
    </message>
    <message>
        <source>Play Local Recording</source>
        <translation>播放本地录像</translation>
    </message>
    <message>
        <source>Manual Alarm</source>
        <translation>手动报警</translation>
    </message>
    <message>
        <source>Window Info</source>
        <translation>窗口信息</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Box-Dome Linkage</source>
        <translation>枪球联动</translation>
    </message>
    <message>
        <source>Auto-Track</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>手动跟踪</translation>
    </message>
    <message>
        <source>Drag to Zoom</source>
        <translation>拉框放大</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>点击联动</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>Play To Video Wall</source>
        <translation>播放到电视墙</translation>
    </message>
</context>
<context>
    <name>AddAlarmSourceDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
    <message>
        <source>Select Camera/Device to Link</source>
        <translation>选择联动的通道/设备</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>AddChannelDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Channels</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Up to %1 channels are allowed.</source>
        <translation>最多允许%1个通道。</translation>
    </message>
</context>
<context>
    <name>AddHolidayDlg</name>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>当前时间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AlarmCfgPageForm</name>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Camera Alarm</source>
        <translation>通道报警</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Device Alarm</source>
        <translation>设备报警</translation>
    </message>
</context>
<context>
    <name>AlarmCheckList</name>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigDialog</name>
    <message>
        <source>Alarm Plan</source>
        <translation>报警预案</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Trigger Actions</source>
        <translation>联动动作</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please add at least one alarm source.</source>
        <translation>请至少添加一个报警源。</translation>
    </message>
    <message>
        <source>Please select one time template.</source>
        <translation>请选择一个时间模板。</translation>
    </message>
    <message>
        <source>The time template has been deleted.</source>
        <translation>该时间模板已被删除。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigForm</name>
    <message>
        <source>Alarm Plan</source>
        <translation>报警预案</translation>
    </message>
    <message>
        <source>Alarm to Video Wall Task</source>
        <translation>报警上墙任务</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkAction</name>
    <message>
        <source>Trigger Actions</source>
        <translation>联动动作</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Goto Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Alarm to Video Wall</source>
        <translation>报警上墙</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkCfg</name>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Alarm Parameters</source>
        <translation>报警参数</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Email Parameters</source>
        <translation>邮件参数</translation>
    </message>
    <message>
        <source>Trigger Actions</source>
        <translation>联动动作</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Online/Offline</source>
        <translation>上线/下线</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>设备不存在。</translation>
    </message>
    <message>
        <source>Settings of the current alarm-triggered action have changed. Save the settings?</source>
        <translation>当前报警联动动作的设置已修改，是否保存？</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>%1 Second(s)</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 Minute</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>%1 Minute(s)</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>Triggered Camera</source>
        <translation>联动通道</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Goto Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>To Video Wall</source>
        <translation>上墙</translation>
    </message>
    <message>
        <source>Please select the alarm-triggered action in row %1.</source>
        <translation>请选择第%1行的报警联动动作。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkInfo</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Time Template</source>
        <translation>时间模板</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Alarm Content</source>
        <translation>报警内容</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Enable Alarm Plan</source>
        <translation>启用报警预案</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Please enter text or select expression</source>
        <translation>请输入文字或选择表达式</translation>
    </message>
    <message>
        <source>Please enter alarm plan name.</source>
        <translation>请输入报警预案名称。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkLive</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Play Time(s)</source>
        <translation>播放时长(秒)</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkPreset</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkSwitch</name>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>AlarmConfigLinkWall</name>
    <message>
        <source>Alarm to Video Wall Task</source>
        <translation>报警上墙任务</translation>
    </message>
    <message>
        <source>Play Time(s)</source>
        <translation>播放时长(秒)</translation>
    </message>
</context>
<context>
    <name>AlarmConfigPlan</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Deleting the plan(s) may affect existing services. Continue?</source>
        <translation>删除预案可能影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>AlarmConfigPlanModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Time Template</source>
        <translation>时间模板</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
</context>
<context>
    <name>AlarmConfigSource</name>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Up to %1 alarm sources are allowed.</source>
        <translation>最多允许%1个报警源。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigSrcList</name>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigSubType</name>
    <message>
        <source>Alarm Main Type</source>
        <translation>报警主类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Detector/Access Control</source>
        <translation>探测器/门禁</translation>
    </message>
</context>
<context>
    <name>AlarmConfigWall</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Deleting the task(s) may affect existing services. Continue?</source>
        <translation>删除任务可能影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>AlarmConfigWallDlg</name>
    <message>
        <source>Alarm to Video Wall Task Info</source>
        <translation>报警上墙任务信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation>上屏播放</translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation>请选择窗口。</translation>
    </message>
    <message>
        <source>Please enter the task name.</source>
        <translation>请输入任务名称。</translation>
    </message>
    <message>
        <source>Please select a video wall.</source>
        <translation>请选择电视墙。</translation>
    </message>
</context>
<context>
    <name>AlarmConfigWallModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
</context>
<context>
    <name>AlarmHostChnForm</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <source>Unbypass</source>
        <translation>撤销旁路</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>已旁路</translation>
    </message>
    <message>
        <source>Unbypassed</source>
        <translation>未旁路</translation>
    </message>
    <message>
        <source>The zones could not be read.</source>
        <translation>无法读取防区。</translation>
    </message>
</context>
<context>
    <name>AlarmHostForm</name>
    <message>
        <source>Partition</source>
        <translation>子系统</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>防区</translation>
    </message>
</context>
<context>
    <name>AlarmHostGroupForm</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>Armed</source>
        <translation>已布防</translation>
    </message>
    <message>
        <source>Disarmed</source>
        <translation>已撤防</translation>
    </message>
    <message>
        <source>The partitions could not be read.</source>
        <translation>无法读取子系统。</translation>
    </message>
</context>
<context>
    <name>AlarmInput</name>
    <message>
        <source>Select Alarm</source>
        <translation>选择报警</translation>
    </message>
    <message>
        <source>Alarm Name</source>
        <translation>报警名称</translation>
    </message>
    <message>
        <source>Alarm ID</source>
        <translation>报警编号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Enable Alarm Input</source>
        <translation>启用报警输入</translation>
    </message>
    <message>
        <source>N.O.</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>N.C.</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>Alarm Input %1</source>
        <translation>报警输入%1</translation>
    </message>
</context>
<context>
    <name>AlarmLevelComboBox</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>AlarmLinkDevModelEx</name>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
</context>
<context>
    <name>AlarmLinkTabBase</name>
    <message>
        <source>Up to %1 triggered actions are allowed.</source>
        <translation>最多允许%1个联动动作。</translation>
    </message>
    <message>
        <source>Up to %1 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in one alarm plan.</source>
        <translation>一个报警预案中同一类型（实时预览、调用预置点或报警输出）的联动动作最多允许%1个。</translation>
    </message>
</context>
<context>
    <name>AlarmOutActionWdt</name>
    <message>
        <source>Alarm Output %1</source>
        <translation>报警输出%1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
</context>
<context>
    <name>AlarmOutCtrlDlg</name>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The device has no alarm output.</source>
        <translation>该设备没有报警输出。</translation>
    </message>
</context>
<context>
    <name>AlarmRecordConfirmDlg</name>
    <message>
        <source>Acknowledged By</source>
        <translation>确认人</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Acknowledge Alarm </source>
        <translation>报警确认</translation>
    </message>
</context>
<context>
    <name>AlarmRecordExportThread</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Level</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation>确认人</translation>
    </message>
    <message>
        <source>Acknowledged At</source>
        <translation>确认时间</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>AlarmRecordForm</name>
    <message>
        <source>Disk Offline</source>
        <translation>硬盘离线</translation>
    </message>
    <message>
        <source>Disk Offline Cleared</source>
        <translation>硬盘离线消除</translation>
    </message>
    <message>
        <source>Disk Abnormal</source>
        <translation>硬盘异常</translation>
    </message>
    <message>
        <source>Storage Error</source>
        <translation>存储错误</translation>
    </message>
    <message>
        <source>Running Out of Recording Space</source>
        <translation>录像空间即将用尽</translation>
    </message>
    <message>
        <source>Running Out of Recording Space Cleared</source>
        <translation>录像空间即将用尽消除</translation>
    </message>
    <message>
        <source>Recording Space Used Up</source>
        <translation>录像空间已满</translation>
    </message>
    <message>
        <source>Recording Space Used Up Cleared</source>
        <translation>录像空间已满消除</translation>
    </message>
    <message>
        <source>Disk Abnormal Cleared</source>
        <translation>硬盘异常消除</translation>
    </message>
    <message>
        <source>Array Back to Normal</source>
        <translation>阵列恢复正常</translation>
    </message>
    <message>
        <source>Array Damaged</source>
        <translation>阵列损坏</translation>
    </message>
    <message>
        <source>Array Damaged Cleared</source>
        <translation>阵列损坏消除</translation>
    </message>
    <message>
        <source>Array Degraded</source>
        <translation>阵列降级</translation>
    </message>
    <message>
        <source>Array Degraded Cleared</source>
        <translation>阵列降级消除</translation>
    </message>
    <message>
        <source>Disk Online</source>
        <translation>硬盘上线</translation>
    </message>
    <message>
        <source>Disk Online Cleared</source>
        <translation>硬盘上线消除</translation>
    </message>
    <message>
        <source>Device Online</source>
        <translation>设备上线</translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>Video Stream Changed</source>
        <translation>视频码流变更</translation>
    </message>
    <message>
        <source>High Temperature</source>
        <translation>高温报警</translation>
    </message>
    <message>
        <source>Low Temperature</source>
        <translation>低温报警</translation>
    </message>
    <message>
        <source>Temperature Alarm Cleared</source>
        <translation>温度报警消除</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法访问</translation>
    </message>
    <message>
        <source>High Temperature Cleared</source>
        <translation>高温报警消除</translation>
    </message>
    <message>
        <source>Low Temperature Cleared</source>
        <translation>低温报警消除</translation>
    </message>
    <message>
        <source>Fan Failure</source>
        <translation>风扇故障</translation>
    </message>
    <message>
        <source>Fan Failure Cleared</source>
        <translation>风扇故障消除</translation>
    </message>
    <message>
        <source>LED Distribution Box High Temperature</source>
        <translation>LED配电箱高温</translation>
    </message>
    <message>
        <source>LED Distribution Box High Temperature Cleared</source>
        <translation>LED配电箱高温消除</translation>
    </message>
    <message>
        <source>LED Distribution Box Smoke Alarm</source>
        <translation>LED配电箱烟雾报警</translation>
    </message>
    <message>
        <source>LED Distribution Box Smoke Alarm Cleared</source>
        <translation>LED配电箱烟雾报警消除</translation>
    </message>
    <message>
        <source>Network Disconnection</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Network Disconnection Cleared</source>
        <translation>网络断开消除</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP地址冲突</translation>
    </message>
    <message>
        <source>Array Normal</source>
        <translation>阵列正常</translation>
    </message>
    <message>
        <source>Server Fault</source>
        <translation>服务器故障</translation>
    </message>
    <message>
        <source>Server Fault Cleared</source>
        <translation>服务器故障消除</translation>
    </message>
    <message>
        <source>Motion Detection Started</source>
        <translation>移动侦测开始</translation>
    </message>
    <message>
        <source>Motion Detection Ended</source>
        <translation>移动侦测结束</translation>
    </message>
    <message>
        <source>Tampering Detection Started</source>
        <translation>遮挡报警开始</translation>
    </message>
    <message>
        <source>Tampering Detection Ended</source>
        <translation>遮挡报警结束</translation>
    </message>
    <message>
        <source>Video Loss Started</source>
        <translation>视频丢失开始</translation>
    </message>
    <message>
        <source>Video Loss Ended</source>
        <translation>视频丢失结束</translation>
    </message>
    <message>
        <source>IPC Online</source>
        <translation>IPC上线</translation>
    </message>
    <message>
        <source>IPC Offline</source>
        <translation>IPC离线</translation>
    </message>
    <message>
        <source>Alarm Input Started</source>
        <translation>报警输入开始</translation>
    </message>
    <message>
        <source>Alarm Input Ended</source>
        <translation>报警输入结束</translation>
    </message>
    <message>
        <source>Audio Detection Started</source>
        <translation>声音检测开始</translation>
    </message>
    <message>
        <source>Audio Detection Ended</source>
        <translation>声音检测结束</translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation>区域入侵检测</translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation>越界检测</translation>
    </message>
    <message>
        <source>Defocus Detection Started</source>
        <translation>虚焦检测开始</translation>
    </message>
    <message>
        <source>Defocus Detection Ended</source>
        <translation>虚焦检测结束</translation>
    </message>
    <message>
        <source>Scene Change Detection</source>
        <translation>场景变更检测</translation>
    </message>
    <message>
        <source>Face Recognition Not Match Alarm</source>
        <translation>人脸比对未匹配报警</translation>
    </message>
    <message>
        <source>Face Recognition Not Match Alarm Cleared</source>
        <translation>人脸比对未匹配报警消除</translation>
    </message>
    <message>
        <source>Face Recognition Match Alarm</source>
        <translation>人脸比对匹配报警</translation>
    </message>
    <message>
        <source>Face Recognition Match Alarm Cleared</source>
        <translation>人脸比对匹配报警消除</translation>
    </message>
    <message>
        <source>People Gathering</source>
        <translation>人员聚集</translation>
    </message>
    <message>
        <source>Object Left Behind</source>
        <translation>物品遗留</translation>
    </message>
    <message>
        <source>Auto Tracking</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Auto Tracking Alarm Cleared</source>
        <translation>自动跟踪报警消除</translation>
    </message>
    <message>
        <source>Loitering Detection</source>
        <translation>徘徊检测</translation>
    </message>
    <message>
        <source>Vehicle Recognition Match Alarm</source>
        <translation>车辆比对匹配报警</translation>
    </message>
    <message>
        <source>Vehicle Recognition Match Alarm Cleared</source>
        <translation>车辆比对匹配报警消除</translation>
    </message>
    <message>
        <source>Enter Area</source>
        <translation>进入区域</translation>
    </message>
    <message>
        <source>Leave Area</source>
        <translation>离开区域</translation>
    </message>
    <message>
        <source>Object Removed</source>
        <translation>物品移除</translation>
    </message>
    <message>
        <source>Vehicle Recognition Not Match Alarm</source>
        <translation>车辆比对未匹配报警</translation>
    </message>
    <message>
        <source>Vehicle Recognition Not Match Alarm Cleared</source>
        <translation>车辆比对未匹配报警消除</translation>
    </message>
    <message>
        <source>Human Body Detection</source>
        <translation>人体检测</translation>
    </message>
    <message>
        <source>Parking Lot Blacklist Vehicle Alarm</source>
        <translation>停车场黑名单车辆报警</translation>
    </message>
    <message>
        <source>Manual Alarm</source>
        <translation>手动报警</translation>
    </message>
    <message>
        <source>Latest Alarm</source>
        <translation>最新报警</translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁控制</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>一级</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>二级</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>三级</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>四级</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>五级</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Not Acknowledged</source>
        <translation>未确认</translation>
    </message>
    <message>
        <source>Emergency Bell (Type A)</source>
        <translation>紧急求助按钮（A型）</translation>
    </message>
    <message>
        <source>Emergency Bell (Type B)</source>
        <translation>紧急求助按钮（B型）</translation>
    </message>
    <message>
        <source>History Alarm</source>
        <translation>历史报警</translation>
    </message>
</context>
<context>
    <name>AlarmRecordHistory</name>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Search Time</source>
        <translation>搜索时间</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation>最近3天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Acknowledged By</source>
        <translation>确认人</translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation>报警级别过滤</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Alarm Sub Type</source>
        <translation>报警子类型</translation>
    </message>
</context>
<context>
    <name>AlarmRecordHistoryRecordInfo</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>Please select one record.</source>
        <translation>请选择一条记录。</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
    <message>
        <source>The selected alarm record(s) have been acknowledged.</source>
        <translation>所选报警记录已确认。</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先搜索。</translation>
    </message>
    <message>
        <source>Export Alarm</source>
        <translation>导出报警</translation>
    </message>
    <message>
        <source>Alarm File</source>
        <translation>报警文件</translation>
    </message>
    <message>
        <source>Export Server History Alarms</source>
        <translation>导出服务器历史报警</translation>
    </message>
    <message>
        <source>Export Device History Alarms</source>
        <translation>导出设备历史报警</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>导出完成。</translation>
    </message>
    <message>
        <source>Export stopped. No file was written.</source>
        <translation>导出已停止，未写入文件。</translation>
    </message>
    <message>
        <source>Export failed. No file was written.</source>
        <translation>导出失败，未写入文件。</translation>
    </message>
</context>
<context>
    <name>AlarmRecordLatest</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation>报警级别过滤</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation>您没有此操作的权限。</translation>
    </message>
</context>
<context>
    <name>AlarmRecordLevel</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkAction</name>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkPicture</name>
    <message>
        <source>Total %1 image(s)</source>
        <translation>共%1张图片</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第%1页</translation>
    </message>
    <message>
        <source>No image.</source>
        <translation>无图片。</translation>
    </message>
</context>
<context>
    <name>AlarmRecordLinkPicturePanel</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Image saved successfully (%1).</source>
        <translation>图片保存成功（%1）。</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>AlarmRecordServer</name>
    <message>
        <source>Search Time</source>
        <translation>搜索时间</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation>最近3天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Alarm Level Filter</source>
        <translation>报警级别过滤</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>AlarmRecordViewEx</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>AlarmSrcDevModelEx</name>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
</context>
<context>
    <name>AlarmSrcModel</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
</context>
<context>
    <name>AlarmSubType</name>
    <message>
        <source>Alarm Control Panel</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁控制</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Alarm Sub Type</source>
        <translation>报警子类型</translation>
    </message>
    <message>
        <source>Note: Up to %1 alarm sub types are allowed.</source>
        <translation>注意：最多可选择%1个报警子类型。</translation>
    </message>
    <message>
        <source>The number of selected alarm sub types reached the upper limit.</source>
        <translation>所选报警子类型数量已达上限。</translation>
    </message>
</context>
<context>
    <name>AlarmTypeComboBox</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>AlarmViewWidget</name>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Locate on Map</source>
        <translation>地图定位</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Alarm Triggered Live Video</source>
        <translation>报警联动实时视频</translation>
    </message>
    <message>
        <source>Alarm-triggered View</source>
        <translation>报警联动预览</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>Linked Video Channel</source>
        <translation>联动视频通道</translation>
    </message>
    <message>
        <source>Lock Layout</source>
        <translation>锁定布局</translation>
    </message>
    <message>
        <source>Lock Current Live View</source>
        <translation>锁定当前预览</translation>
    </message>
    <message>
        <source>Cannot locate device on map.</source>
        <translation>无法在地图上定位该设备。</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>AudioForm</name>
    <message>
        <source>Two-way Audio</source>
        <translation>双向对讲</translation>
    </message>
</context>
<context>
    <name>BatchAddInFo</name>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Transmission Protocol</source>
        <translation>传输协议</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
</context>
<context>
    <name>BatchProcessModelEx</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>已触发</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>BatchProcessTableViewEx</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
</context>
<context>
    <name>BatchProcessWdt</name>
    <message>
        <source>Trigger All</source>
        <translation>全部触发</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Play To Video Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Please select at least one alarm output channel.</source>
        <translation>请至少选择一个报警输出通道。</translation>
    </message>
</context>
<context>
    <name>BehaviorForm</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>图片路径</translation>
    </message>
    <message>
        <source>Search Time：</source>
        <translation>查询时间：</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation>最近3天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Alarm Type：</source>
        <translation>报警类型：</translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation>越界检测</translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation>区域入侵检测</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Alarm Image</source>
        <translation>报警图片</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation>请至少选择一个通道。</translation>
    </message>
    <message>
        <source>Failed to save the picture.</source>
        <translation>保存图片失败。</translation>
    </message>
    <message>
        <source>Image saved successfully (%1).</source>
        <translation>图片保存成功（%1）。</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Export Behavior Search Alarm Records</source>
        <translation>导出行为检索报警记录</translation>
    </message>
    <message>
        <source>Failed to create the folder %1.</source>
        <translation>创建文件夹%1失败。</translation>
    </message>
    <message>
        <source>Behavior Records.csv</source>
        <translation>行为记录.csv</translation>
    </message>
    <message>
        <source>The device is offline: only the %1 records of the page shown were exported.</source>
        <translation>设备离线：仅导出了当前页显示的%1条记录。</translation>
    </message>
    <message>
        <source>Export Behavior Records</source>
        <translation>导出行为记录</translation>
    </message>
</context>
<context>
    <name>BehaviorFormModelEx</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
</context>
<context>
    <name>BroadcastForm</name>
    <message>
        <source>Audio Channel</source>
        <translation>音频通道</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Broadcast List</source>
        <translation>广播列表</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Broadcast in use</source>
        <translation>广播中</translation>
    </message>
    <message>
        <source>Up to %1 channels are allowed.</source>
        <translation>最多允许%1个通道。</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
    <message>
        <source>Still processing the request to start audio from %1. Please wait.</source>
        <translation>正在处理开启%1音频的请求，请稍候。</translation>
    </message>
    <message>
        <source>Still processing the request to close audio from %1. Please wait.</source>
        <translation>正在处理关闭%1音频的请求，请稍候。</translation>
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Stop now?</source>
        <translation>通道%1正在双向对讲，是否立即停止？</translation>
    </message>
</context>
<context>
    <name>CAccessCtrlAttendance</name>
    <message>
        <source>Please select department</source>
        <translation>请选择部门</translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation>起止时间</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export Attendance Statistics Records</source>
        <translation>导出考勤统计记录</translation>
    </message>
    <message>
        <source>Attendance Statistics Records</source>
        <translation>考勤统计记录</translation>
    </message>
    <message>
        <source>Attendance Statistics Records(*.csv)</source>
        <translation>考勤统计记录(*.csv)</translation>
    </message>
    <message>
        <source>Export Attendance Statistics</source>
        <translation>导出考勤统计</translation>
    </message>
</context>
<context>
    <name>CAccessctrlAttendanceDetail</name>
    <message>
        <source>In &amp; Out Details</source>
        <translation>出入详情</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Person No</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Captured Photo</source>
        <translation>抓拍照片</translation>
    </message>
</context>
<context>
    <name>CAttendanceModelEx</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>门</translation>
    </message>
    <message>
        <source>First In</source>
        <translation>首次进入</translation>
    </message>
    <message>
        <source>Last Out</source>
        <translation>最后离开</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>停留时长</translation>
    </message>
    <message>
        <source>In &amp; Out Details</source>
        <translation>出入详情</translation>
    </message>
</context>
<context>
    <name>CCustomTabWidget</name>
    <message>
        <source>More Tabs</source>
        <translation>更多标签页</translation>
    </message>
</context>
<context>
    <name>CDevEncodeCfg</name>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Failed to obtain channel info.</source>
        <translation>获取通道信息失败。</translation>
    </message>
    <message>
        <source>Failed to obtain configurations.</source>
        <translation>获取配置失败。</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Smart Encoding</source>
        <translation>智能编码</translation>
    </message>
    <message>
        <source>Smart Codec</source>
        <translation>智能编码</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>IBP</source>
        <translation>IBP</translation>
    </message>
    <message>
        <source>IBBP</source>
        <translation>IBBP</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>基础模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>变码率</translation>
    </message>
    <message>
        <source>This operation will also disable the third stream. Continue?</source>
        <translation>此操作将同时关闭第三码流，是否继续？</translation>
    </message>
    <message>
        <source>Configuration Failed.</source>
        <translation>配置失败。</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Image Enhancement</source>
        <translation>图像增强</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>2D Noise Reduction</source>
        <translation>2D降噪</translation>
    </message>
    <message>
        <source>3D Noise Reduction</source>
        <translation>3D降噪</translation>
    </message>
    <message>
        <source>Image Rotation</source>
        <translation>图像旋转</translation>
    </message>
    <message>
        <source>Enable Sub Stream</source>
        <translation>启用子码流</translation>
    </message>
    <message>
        <source>Enable Third Stream</source>
        <translation>启用第三码流</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩格式</translation>
    </message>
    <message>
        <source>Frame Rate(fps)</source>
        <translation>帧率(fps)</translation>
    </message>
    <message>
        <source>Bit Rate(Kbps)</source>
        <translation>码率(Kbps)</translation>
    </message>
    <message>
        <source>Bitrate Type</source>
        <translation>码率类型</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I帧间隔</translation>
    </message>
    <message>
        <source>GOP</source>
        <translation>GOP</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>图像质量</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑度</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清晰</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>180%1</source>
        <translation>180%1</translation>
    </message>
    <message>
        <source>90%1 Clockwise</source>
        <translation>顺时针90%1</translation>
    </message>
    <message>
        <source>90%1 Anti-clockwise</source>
        <translation>逆时针90%1</translation>
    </message>
    <message>
        <source>Media stream not ready.</source>
        <translation>媒体流未就绪。</translation>
    </message>
    <message>
        <source>%1: the bit rate is empty; enter %2 to %3 Kbps.</source>
        <translation>%1：码率为空，请输入 %2 到 %3 Kbps。</translation>
    </message>
    <message>
        <source>%1: the I frame interval is empty; enter %2 to %3.</source>
        <translation>%1：I帧间隔为空，请输入 %2 到 %3。</translation>
    </message>
    <message>
        <source>%1: the bit rate %2 is out of range; enter %3 to %4 Kbps.</source>
        <translation>%1：码率 %2 超出范围，请输入 %3 到 %4 Kbps。</translation>
    </message>
    <message>
        <source>%1: the I frame interval %2 is out of range; enter %3 to %4.</source>
        <translation>%1：I帧间隔 %2 超出范围，请输入 %3 到 %4。</translation>
    </message>
</context>
<context>
    <name>CDoubleCalendar</name>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1年</translation>
    </message>
</context>
<context>
    <name>CDoubleMonth</name>
    <message>
        <source>%1</source>
        <translation>%1年</translation>
    </message>
</context>
<context>
    <name>CFisheyeEx</name>
    <message>
        <source>Original Image</source>
        <translation>原始图像</translation>
    </message>
    <message>
        <source>360° Panoramic + 1PTZ</source>
        <translation>360°全景+1PTZ</translation>
    </message>
    <message>
        <source>180° Panoramic</source>
        <translation>180°全景</translation>
    </message>
    <message>
        <source>Fisheye + 3PTZ</source>
        <translation>鱼眼+3PTZ</translation>
    </message>
    <message>
        <source>Fisheye + 4PTZ</source>
        <translation>鱼眼+4PTZ</translation>
    </message>
    <message>
        <source>360° Panoramic + 6PTZ</source>
        <translation>360°全景+6PTZ</translation>
    </message>
    <message>
        <source>Fisheye + 8PTZ</source>
        <translation>鱼眼+8PTZ</translation>
    </message>
    <message>
        <source>Panoramic</source>
        <translation>全景</translation>
    </message>
    <message>
        <source>Panoramic + 3PTZ</source>
        <translation>全景+3PTZ</translation>
    </message>
    <message>
        <source>Panoramic + 4PTZ</source>
        <translation>全景+4PTZ</translation>
    </message>
    <message>
        <source>Panoramic + 8PTZ</source>
        <translation>全景+8PTZ</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁装</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Fisheye Mode</source>
        <translation>鱼眼模式</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>安装方式</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
</context>
<context>
    <name>CMonthWgt</name>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>CScopeSelectWgt</name>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
</context>
<context>
    <name>CStatusWindow</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Refresh every</source>
        <translation>刷新间隔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>无硬盘</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>硬盘</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Common SnapShot</source>
        <translation>普通抓图</translation>
    </message>
    <message>
        <source>Smart SnapShot</source>
        <translation>智能抓图</translation>
    </message>
</context>
<context>
    <name>CTimeSelectWgt</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CVersionDlg</name>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Download completed. Choosing Install Now will close the software automatically.</source>
        <translation>下载完成。选择“立即安装”将自动关闭软件。</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>立即安装</translation>
    </message>
    <message>
        <source>Install Later</source>
        <translation>稍后安装</translation>
    </message>
    <message>
        <source>&lt;p&gt;1.Supports switching between dark and light themes.&lt;br&gt;2.Supports alarm output control.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1.支持深色与浅色主题切换。&lt;br&gt;2.支持报警输出控制。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CameraInfoModelEx</name>
    <message>
        <source>Keyboard No.</source>
        <translation>键盘编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>第三码流</translation>
    </message>
</context>
<context>
    <name>CbxIdType</name>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>ChannelCollectDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Favorites</source>
        <translation>选择收藏夹</translation>
    </message>
</context>
<context>
    <name>ClickedLabel</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CloudDevManageModelEx</name>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Cloud Name</source>
        <translation>云端名称</translation>
    </message>
    <message>
        <source>Local Name</source>
        <translation>本地名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>CloudDevModelEx</name>
    <message>
        <source>Cloud Name</source>
        <translation>云端名称</translation>
    </message>
    <message>
        <source>Local Name</source>
        <translation>本地名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>CloudListPage</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Time Sync</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation>正在校时。</translation>
    </message>
    <message>
        <source>The device will sync time with your PC. Continue?</source>
        <translation>设备将与本机同步时间，是否继续？</translation>
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation>校时完成。</translation>
    </message>
    <message>
        <source>The cloud devices could not be read.</source>
        <translation>无法读取云设备。</translation>
    </message>
</context>
<context>
    <name>CloudManagePage</name>
    <message>
        <source>Add Manage</source>
        <translation>添加管理</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>The number of managed cloud devices reached the upper limit.</source>
        <translation>管理的云设备数量已达上限。</translation>
    </message>
    <message>
        <source>The cloud devices could not be read.</source>
        <translation>无法读取云设备。</translation>
    </message>
</context>
<context>
    <name>CloudPages</name>
    <message>
        <source>This build opens no web pages of the cloud.</source>
        <translation>此版本不打开云端网页。</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择一个设备。</translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation>请选择一个或多个设备。</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>设备离线。</translation>
    </message>
    <message>
        <source>Restart the device now?</source>
        <translation>是否立即重启设备？</translation>
    </message>
</context>
<context>
    <name>CloudShareDevManageModelEx</name>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation>有效期至</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>CloudShareDevModelEx</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation>有效期至</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>CloudTableModel</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CollectPanel</name>
    <message>
        <source>My Favorites</source>
        <translation>我的收藏</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation>请至少选择一个通道。</translation>
    </message>
    <message>
        <source>The level of folders reached the upper limit.</source>
        <translation>文件夹层级已达上限。</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>The folder already exists. Please try another one.</source>
        <translation>文件夹已存在，请更换名称。</translation>
    </message>
    <message>
        <source>Please select one folder.</source>
        <translation>请选择一个文件夹。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>The organization contains other organization(s) and cannot be deleted.</source>
        <translation>该组织下包含其他组织，无法删除。</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>The favorites could not be read.</source>
        <translation>无法读取我的收藏。</translation>
    </message>
</context>
<context>
    <name>CommonPageControlWdt</name>
    <message>
        <source>Per Page</source>
        <translation>每页</translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation>共0条</translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation>%1 - %2 共%3条</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>尾页</translation>
    </message>
</context>
<context>
    <name>CommonPageWdt</name>
    <message>
        <source>Go To</source>
        <translation>跳转到</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>%1 per page</source>
        <translation>%1条/页</translation>
    </message>
    <message>
        <source>Total 0</source>
        <translation>共0条</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>共%1条</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation>每页</translation>
    </message>
    <message>
        <source>More Pages</source>
        <translation>更多页面</translation>
    </message>
</context>
<context>
    <name>CommonVideoPlayWdt</name>
    <message>
        <source>Rewind by Frame</source>
        <translation>单帧后退</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Forward by Frame</source>
        <translation>单帧前进</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Alarm Video</source>
        <translation>报警录像</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>CopyAlarmCfgDlg</name>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
</context>
<context>
    <name>CustomCalendar</name>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>此刻</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1年</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
</context>
<context>
    <name>CustomEdit</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1～%2个字符</translation>
    </message>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation>%1～%2个字符，不能包含%3</translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+) and dots (.).</source>
        <translation>%1～%2个字符，可包含字母（a-z、A-Z）、数字（0-9）、下划线（_）、连字符（-）、加号（+）和点（.）。</translation>
    </message>
    <message>
        <source>%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+), dots (.) and spaces.</source>
        <translation>%1～%2个字符，可包含字母（a-z、A-Z）、数字（0-9）、下划线（_）、连字符（-）、加号（+）、点（.）和空格。</translation>
    </message>
    <message>
        <source>%1 to %2 characters: letters, digits and %3, no spaces.</source>
        <translation>%1 到 %2 个字符：字母、数字和 %3，不含空格。</translation>
    </message>
</context>
<context>
    <name>CustomForm</name>
    <message>
        <source>Common</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基础</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>智能</translation>
    </message>
</context>
<context>
    <name>CustomLabel</name>
    <message>
        <source>Add To Face Lib</source>
        <translation>添加到人脸库</translation>
    </message>
</context>
<context>
    <name>CustomPlotEx</name>
    <message>
        <source>Total People Entered: %1</source>
        <translation>进入总人数：%1</translation>
    </message>
    <message>
        <source>Total People Left: %1</source>
        <translation>离开总人数：%1</translation>
    </message>
</context>
<context>
    <name>CustomStepBtn</name>
    <message>
        <source>Step %1</source>
        <translation>第%1步</translation>
    </message>
</context>
<context>
    <name>CustomWall</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The row or column cannot be empty.</source>
        <translation>行或列不能为空。</translation>
    </message>
</context>
<context>
    <name>CustomerServiceDlg</name>
    <message>
        <source>Customer Service</source>
        <translation>客户服务</translation>
    </message>
    <message>
        <source>Customer Service Hot Line</source>
        <translation>客服热线</translation>
    </message>
</context>
<context>
    <name>DecoderChnConfig</name>
    <message>
        <source>Video Wall Resolution</source>
        <translation>电视墙分辨率</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DecoderDevModelEx</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>DevAccess</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Time Sync</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation>已管理设备(%1)</translation>
    </message>
    <message>
        <source>The device has been added on multiple clients. You can continue adding the device but cannot view pass-through records on the realtime monitoring page. Still add the device?</source>
        <translation>该设备已被多个客户端添加。可继续添加该设备，但无法在实时监控页面查看通行记录。是否仍添加该设备？</translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation>通道数已达上限。</translation>
    </message>
    <message>
        <source>The number of devices reached the upper limit.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>Please select at least one device.</source>
        <translation>请至少选择一个设备。</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择设备。</translation>
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation>正在校时。</translation>
    </message>
    <message>
        <source>The device time will sync with your PC. Continue?</source>
        <translation>设备时间将与本机时间同步，是否继续？</translation>
    </message>
    <message>
        <source>%1 device(s) could not be synchronised.</source>
        <translation>%1台设备校时失败。</translation>
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation>校时完成。</translation>
    </message>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation>最多允许%1台设备，还可添加%2台，请重新设置IP网段。</translation>
    </message>
    <message>
        <source>The device list could not be read.</source>
        <translation>无法读取设备列表。</translation>
    </message>
</context>
<context>
    <name>DevAddInFo</name>
    <message>
        <source>Unchanged</source>
        <translation>不修改</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>NOT SUPPORT</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>DevAddress</name>
    <message>
        <source>Please enter a valid IP address or domain name.</source>
        <translation>请输入有效的IP地址或域名。</translation>
    </message>
    <message>
        <source>The port must be from 1 to 65535.</source>
        <translation>端口须在1到65535之间。</translation>
    </message>
</context>
<context>
    <name>DevCloud</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Cloud Account:</source>
        <translation>云账号：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Switch Account</source>
        <translation>切换账号</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>设备详情</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>DevCloudDetail</name>
    <message>
        <source>Device Details</source>
        <translation>设备详情</translation>
    </message>
</context>
<context>
    <name>DevCloudInfo</name>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Register Code</source>
        <translation>注册码</translation>
    </message>
    <message>
        <source>Sync to Cloud</source>
        <translation>同步到云端</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation>设备名称不能为空。</translation>
    </message>
    <message>
        <source>The device name too long.</source>
        <translation>设备名称过长。</translation>
    </message>
    <message>
        <source>Please enter the register code.</source>
        <translation>请输入注册码。</translation>
    </message>
</context>
<context>
    <name>DevCloudLogin</name>
    <message>
        <source>Cloud Login</source>
        <translation>云登录</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Apply for a new account</source>
        <translation>申请新账号</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
</context>
<context>
    <name>DevCloudMine</name>
    <message>
        <source>My Cloud Device(Added %1)</source>
        <translation>我的云设备(已添加 %1)</translation>
    </message>
    <message>
        <source>My Cloud Device(%1)</source>
        <translation>我的云设备(%1)</translation>
    </message>
</context>
<context>
    <name>DevCloudMineManage</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Sharing Records</source>
        <translation>分享记录</translation>
    </message>
    <message>
        <source>My Cloud Device(%1)</source>
        <translation>我的云设备(%1)</translation>
    </message>
    <message>
        <source>The number of cloud devices reached the upper limit.</source>
        <translation>云设备数量已达上限。</translation>
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation>删除设备可能影响现有业务，是否继续？</translation>
    </message>
    <message>
        <source>Shared successfully.</source>
        <translation>分享成功。</translation>
    </message>
</context>
<context>
    <name>DevCloudShare</name>
    <message>
        <source>Shared Cloud Device(Added %1)</source>
        <translation>分享的云设备(已添加 %1)</translation>
    </message>
    <message>
        <source>Shared Cloud Device(%1)</source>
        <translation>分享的云设备(%1)</translation>
    </message>
</context>
<context>
    <name>DevCloudShareInfo</name>
    <message>
        <source>Share My Cloud Device</source>
        <translation>分享我的云设备</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Share To</source>
        <translation>分享给</translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation>有效期至</translation>
    </message>
    <message>
        <source>User Permissions</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter the username to share with.</source>
        <translation>请输入要分享的用户名。</translation>
    </message>
    <message>
        <source>Please select the user rights.</source>
        <translation>请选择用户权限。</translation>
    </message>
    <message>
        <source>The time when the sharing expires cannot be earlier than the current time.</source>
        <translation>分享到期时间不能早于当前时间。</translation>
    </message>
</context>
<context>
    <name>DevCloudShareList</name>
    <message>
        <source>My Sharing Records</source>
        <translation>我的分享记录</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Share To</source>
        <translation>分享给</translation>
    </message>
    <message>
        <source>User Permissions</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>Valid Until</source>
        <translation>有效期至</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DevCloudShareManage</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Cancel Sharing</source>
        <translation>取消分享</translation>
    </message>
    <message>
        <source>Shared Cloud Device(%1)</source>
        <translation>分享的云设备(%1)</translation>
    </message>
    <message>
        <source>Cancel sharing the device?</source>
        <translation>是否取消分享该设备？</translation>
    </message>
</context>
<context>
    <name>DevDecoder</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation>已管理设备(%1)</translation>
    </message>
    <message>
        <source>The number of decoding devices reached the upper limit.</source>
        <translation>解码设备数量已达上限。</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择设备。</translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation>请选择一个或多个设备。</translation>
    </message>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation>最多允许%1台设备，还可添加%2台，请重新设置IP网段。</translation>
    </message>
    <message>
        <source>The device list could not be read.</source>
        <translation>无法读取设备列表。</translation>
    </message>
</context>
<context>
    <name>DevDecoderInfo</name>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不修改</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation>设备名称不能为空。</translation>
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation>IP/域名不能为空。</translation>
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
</context>
<context>
    <name>DevEncode</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Time Sync</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Managed Device(%1)</source>
        <translation>已管理设备(%1)</translation>
    </message>
    <message>
        <source>The number of encoding devices reached the upper limit.</source>
        <translation>编码设备数量已达上限。</translation>
    </message>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation>最多允许%1台设备，还可添加%2台，请重新设置IP网段。</translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation>请选择一个或多个设备。</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择设备。</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>设备离线。</translation>
    </message>
    <message>
        <source>Restart the device now?</source>
        <translation>是否立即重启设备？</translation>
    </message>
    <message>
        <source>Time sync is in progress.</source>
        <translation>正在校时。</translation>
    </message>
    <message>
        <source>The device will sync time with your PC. Continue?</source>
        <translation>设备将与本机同步时间，是否继续？</translation>
    </message>
    <message>
        <source>%1 device(s) could not be synchronised.</source>
        <translation>%1台设备校时失败。</translation>
    </message>
    <message>
        <source>Time sync completed.</source>
        <translation>校时完成。</translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation>通道数已达上限。</translation>
    </message>
    <message>
        <source>The device list could not be read.</source>
        <translation>无法读取设备列表。</translation>
    </message>
</context>
<context>
    <name>DevEncodeInfo</name>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Adding Mode:</source>
        <translation>添加方式：</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation>IP网段</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation>起始IP</translation>
    </message>
    <message>
        <source>End IP</source>
        <translation>结束IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Add to Group...</source>
        <translation>添加到分组…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation>设备名称不能为空。</translation>
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation>IP/域名不能为空。</translation>
    </message>
    <message>
        <source>Start IP is not a valid host address.</source>
        <translation>起始IP不是有效的主机地址。</translation>
    </message>
    <message>
        <source>End IP is not a valid host address.</source>
        <translation>结束IP不是有效的主机地址。</translation>
    </message>
    <message>
        <source>Start IP cannot be greater than end IP.</source>
        <translation>起始IP不能大于结束IP。</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>The number of encoding devices reached the upper limit.</source>
        <translation>编码设备数量已达上限。</translation>
    </message>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation>最多允许%1台设备，还可添加%2台，请重新设置IP网段。</translation>
    </message>
    <message>
        <source>%1 device(s) could not be added.</source>
        <translation>%1台设备添加失败。</translation>
    </message>
</context>
<context>
    <name>DevEncodeManageEditDlg</name>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不修改</translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation>设备名称不能为空。</translation>
    </message>
    <message>
        <source>The IP/domain cannot be empty.</source>
        <translation>IP/域名不能为空。</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
</context>
<context>
    <name>DevInFo</name>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>NOT SUPPORT</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
</context>
<context>
    <name>DevListOps</name>
    <message>
        <source>%1 device(s) could not be changed.</source>
        <translation>%1台设备修改失败。</translation>
    </message>
    <message>
        <source>%1 device(s) could not be added.</source>
        <translation>%1台设备添加失败。</translation>
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation>删除设备可能影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>DevManageForm</name>
    <message>
        <source>Decoding Device</source>
        <translation>解码设备</translation>
    </message>
    <message>
        <source>Cloud Device</source>
        <translation>云设备</translation>
    </message>
    <message>
        <source>Access Control Device</source>
        <translation>门禁设备</translation>
    </message>
    <message>
        <source>Network Keyboard</source>
        <translation>网络键盘</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation>编码设备</translation>
    </message>
</context>
<context>
    <name>DevManageGroup</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>DevManageHVForm</name>
    <message>
        <source>Auto Search</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Added Device(%1)</source>
        <translation>已添加设备(%1)</translation>
    </message>
    <message>
        <source>The number of devices reached the upper limit.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation>请选择一个或多个设备。</translation>
    </message>
    <message>
        <source>Deleting the device may affect existing services. Continue?</source>
        <translation>删除设备可能影响现有业务，是否继续？</translation>
    </message>
    <message>
        <source>Please select one devices.</source>
        <translation>请选择一个设备。</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择一个设备。</translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation>通道数已达上限。</translation>
    </message>
</context>
<context>
    <name>DevManageHVModel</name>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>DevSearchConfig</name>
    <message>
        <source>Device Discovery Configuration</source>
        <translation>设备发现配置</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>IP Segment</source>
        <translation>IP网段</translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation>起始IP</translation>
    </message>
    <message>
        <source>End IP</source>
        <translation>结束IP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start IP cannot be greater than end IP.</source>
        <translation>起始IP不能大于结束IP。</translation>
    </message>
</context>
<context>
    <name>DevSearchForm</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Search Config</source>
        <translation>搜索配置</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Access Web Page</source>
        <translation>访问Web页面</translation>
    </message>
    <message>
        <source>Add to Group...</source>
        <translation>添加到分组…</translation>
    </message>
    <message>
        <source>Online Device </source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Please select the desired device to add.</source>
        <translation>请选择要添加的设备。</translation>
    </message>
</context>
<context>
    <name>DevSearchHVForm</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>未添加</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>自动搜索</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Start IP should be less than end IP.</source>
        <translation>起始IP应小于结束IP。</translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation>请选择一个或多个设备。</translation>
    </message>
    <message>
        <source>The number of devices reached the upper limit.</source>
        <translation>设备数量已达上限。</translation>
    </message>
</context>
<context>
    <name>DevSelectGroupDlg</name>
    <message>
        <source>Select Group</source>
        <translation>选择分组</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>请选择分组。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>DevStatusHVModel</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>DevStatusViewDelegate</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Dev_AddEncodeInfo</name>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The username cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>记住密码</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>root</source>
        <translation>根节点</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>添加收藏</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>删除收藏</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refreshing</source>
        <translation>正在刷新</translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Please select at least one device.</source>
        <translation>请至少选择一台设备。</translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation>请至少选择一个通道。</translation>
    </message>
    <message>
        <source>The device list could not be read.</source>
        <translation>无法读取设备列表。</translation>
    </message>
    <message>
        <source>Device Tree</source>
        <translation>设备树</translation>
    </message>
</context>
<context>
    <name>DialogFolders</name>
    <message>
        <source>The folder does not exist or cannot be written. Please select another one.</source>
        <translation>该文件夹不存在或无法写入，请重新选择。</translation>
    </message>
</context>
<context>
    <name>DialogTitle</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>DownloadInfoModel</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation>起止时间</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>DuplicateText</name>
    <message>
        <source>The No. &quot;%1&quot; is already taken in &quot;%2&quot;.</source>
        <translation>编号“%1”在“%2”中已被占用。</translation>
    </message>
    <message>
        <source>The plate No. &quot;%1&quot; is already taken by another vehicle.</source>
        <translation>车牌号“%1”已被其他车辆使用。</translation>
    </message>
</context>
<context>
    <name>EncodeDevModelEx</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>EncodeDevStatusModelEx</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>No Disk</source>
        <translation>无硬盘</translation>
    </message>
    <message>
        <source>Disk Abnormal</source>
        <translation>硬盘异常</translation>
    </message>
    <message>
        <source>Normal(</source>
        <translation>正常(</translation>
    </message>
    <message>
        <source>No SD Card</source>
        <translation>无SD卡</translation>
    </message>
    <message>
        <source>SD Card Abnormal</source>
        <translation>SD卡异常</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Storage Medium Status(Free/Total)</source>
        <translation>存储介质状态(剩余/总容量)</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Alarm subscription failed</source>
        <translation>报警订阅失败</translation>
    </message>
</context>
<context>
    <name>EncoderInfoDlg</name>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Transmission Protocol</source>
        <translation>传输协议</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The device name cannot be empty.</source>
        <translation>设备名称不能为空。</translation>
    </message>
    <message>
        <source>The device ID cannot be empty.</source>
        <translation>设备编号不能为空。</translation>
    </message>
    <message>
        <source>The IP is invalid.</source>
        <translation>IP无效。</translation>
    </message>
    <message>
        <source>The port cannot be empty.</source>
        <translation>端口不能为空。</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
</context>
<context>
    <name>ExportAccessFaceInfoThread</name>
    <message>
        <source>Failed to open file.</source>
        <translation>打开文件失败。</translation>
    </message>
</context>
<context>
    <name>ExportAttendanceRecordThread</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>门</translation>
    </message>
    <message>
        <source>First In</source>
        <translation>首次进入</translation>
    </message>
    <message>
        <source>Last Out</source>
        <translation>最后离开</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>停留时长</translation>
    </message>
</context>
<context>
    <name>ExportBRecordThread</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Mask Status</source>
        <translation>口罩状态</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Face Image</source>
        <translation>人脸图片</translation>
    </message>
    <message>
        <source>Library Photo</source>
        <translation>底库照片</translation>
    </message>
</context>
<context>
    <name>ExportRecordPassingThread</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Mask Status</source>
        <translation>口罩状态</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Face Image</source>
        <translation>人脸图片</translation>
    </message>
</context>
<context>
    <name>ExportSnapRecordThread</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>打开文件失败。</translation>
    </message>
</context>
<context>
    <name>ExportVehicleRecordThread</name>
    <message>
        <source>Plate Image</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
</context>
<context>
    <name>FaceAddToLibDialog</name>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add To Face Lib</source>
        <translation>添加到人脸库</translation>
    </message>
    <message>
        <source>Please select at least one face library.</source>
        <translation>请至少选择一个人脸库。</translation>
    </message>
    <message>
        <source>This library is already in use, and operations (add, delete, import, remove) to its member(s) will be synced to the library on the monitoring device and affect the related monitoring task(s). Continue?</source>
        <translation>该库正在使用中，对其成员的操作（添加、删除、导入、移除）将同步到监控设备上的库并影响相关监控任务。是否继续？</translation>
    </message>
    <message>
        <source>Imported successfully.</source>
        <translation>导入成功。</translation>
    </message>
</context>
<context>
    <name>FaceAddToLibSnapInfo</name>
    <message>
        <source>Library</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>Please enter an ID number.</source>
        <translation>请输入证件号。</translation>
    </message>
</context>
<context>
    <name>FaceBatchAdddlg</name>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Up to 16 faces are allowed at a time.</source>
        <translation>一次最多允许添加16张人脸。</translation>
    </message>
    <message>
        <source>Please select at least one image.</source>
        <translation>请至少选择一张图片。</translation>
    </message>
</context>
<context>
    <name>FaceConfigCopyTo</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
</context>
<context>
    <name>FaceConfigForChnDlg</name>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation>布控类型</translation>
    </message>
    <message>
        <source>Alarm Threshold</source>
        <translation>报警阈值</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Monitoring Task</source>
        <translation>添加布控任务</translation>
    </message>
    <message>
        <source>Modify Monitoring Task</source>
        <translation>修改布控任务</translation>
    </message>
    <message>
        <source>Please enter the task name.</source>
        <translation>请输入任务名称。</translation>
    </message>
    <message>
        <source>Please select at least one face library.</source>
        <translation>请至少选择一个人脸库。</translation>
    </message>
</context>
<context>
    <name>FaceConfigForm</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Alarm Threshold</source>
        <translation>报警阈值</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation>布控类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比对成功报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>比对失败报警</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>In Use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Please select at least one monitoring task.</source>
        <translation>请至少选择一个布控任务。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation>是否删除？</translation>
    </message>
    <message>
        <source>The tasks could not be read.</source>
        <translation>无法读取布控任务。</translation>
    </message>
</context>
<context>
    <name>FaceConfigSelLib</name>
    <message>
        <source>Face Library</source>
        <translation>人脸库</translation>
    </message>
</context>
<context>
    <name>FaceCustomProperty</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>FaceCustomPropertyDlg</name>
    <message>
        <source>Custom Attribute</source>
        <translation>自定义属性</translation>
    </message>
    <message>
        <source>Attribute Name</source>
        <translation>属性名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
</context>
<context>
    <name>FaceForm</name>
    <message>
        <source>Realtime Monitoring</source>
        <translation>实时监控</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation>通行记录</translation>
    </message>
    <message>
        <source>Attribute1</source>
        <translation>属性1</translation>
    </message>
    <message>
        <source>Attribute2</source>
        <translation>属性2</translation>
    </message>
    <message>
        <source>Attribute3</source>
        <translation>属性3</translation>
    </message>
    <message>
        <source>Attribute4</source>
        <translation>属性4</translation>
    </message>
    <message>
        <source>Attribute5</source>
        <translation>属性5</translation>
    </message>
    <message>
        <source>Face Library Management</source>
        <translation>人脸库管理</translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation>布控任务</translation>
    </message>
</context>
<context>
    <name>FaceImportDlg</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation>籍贯</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>IC Card No.</source>
        <translation>IC卡号</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>library</source>
        <translation>库</translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation>错误信息</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>导入数据</translation>
    </message>
    <message>
        <source>Note: Make sure the size of each photo is between 10KB and 500KB, and the file to import complies with the template.</source>
        <translation>注意：请确保每张照片大小在10KB到500KB之间，且导入文件符合模板要求。</translation>
    </message>
    <message>
        <source>Generate Template</source>
        <translation>生成模板</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Importing data</source>
        <translation>正在导入数据</translation>
    </message>
    <message>
        <source>Failed Items</source>
        <translation>失败项</translation>
    </message>
    <message>
        <source>Edit Failure Records</source>
        <translation>编辑失败记录</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please select the file to import.</source>
        <translation>请选择要导入的文件。</translation>
    </message>
    <message>
        <source>Closing the page will stop data import. Continue?</source>
        <translation>关闭页面将停止数据导入，是否继续？</translation>
    </message>
    <message>
        <source>Failure Records(Access Control)</source>
        <translation>失败记录(门禁)</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>The failure records are saved in %1</source>
        <translation>失败记录保存在 %1</translation>
    </message>
    <message>
        <source>Photo: %1</source>
        <translation>照片：%1</translation>
    </message>
</context>
<context>
    <name>FaceLibDlg</name>
    <message>
        <source>Vehicle Library</source>
        <translation>车辆库</translation>
    </message>
    <message>
        <source> Library Name</source>
        <translation> 库名称</translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>Library Name</source>
        <translation>库名称</translation>
    </message>
</context>
<context>
    <name>FaceLibForm</name>
    <message>
        <source>Face Library</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>Custom Attribute</source>
        <translation>自定义属性</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>提示：</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source> Search</source>
        <translation> 搜索</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>分配</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Generate Template</source>
        <translation>生成模板</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>IC Card</source>
        <translation>IC卡</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The selected face(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation>所选人脸尚未加入布控列表。是否取消选择并继续当前操作？</translation>
    </message>
    <message>
        <source>You need to enable face detection for face library operations.</source>
        <translation>人脸库操作需要先开启人脸检测。</translation>
    </message>
    <message>
        <source>This face library is in use for monitoring and you cannot remove face(s) from it.</source>
        <translation>该人脸库正在布控中，无法从中移除人脸。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Do you want to remove face(s) from the library?</source>
        <translation>是否从库中移除人脸？</translation>
    </message>
    <message>
        <source>Gender (Unidentified  Male  Female)</source>
        <translation>性别(未知  男  女)</translation>
    </message>
    <message>
        <source>Person ID</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>ID Type (ID Card  Passport  Driver&apos;s License  Other)</source>
        <translation>证件类型(身份证  护照  驾驶证  其他)</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>图片路径</translation>
    </message>
    <message>
        <source>Whitelist</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Template File(*.csv)</source>
        <translation>模板文件(*.csv)</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Template generated successfully.</source>
        <translation>模板生成成功。</translation>
    </message>
    <message>
        <source>Export Face Info</source>
        <translation>导出人脸信息</translation>
    </message>
    <message>
        <source>Face Info</source>
        <translation>人脸信息</translation>
    </message>
    <message>
        <source>Face Info(*.csv)</source>
        <translation>人脸信息(*.csv)</translation>
    </message>
    <message>
        <source>This face library is in use for monitoring and cannot be edited.</source>
        <translation>该人脸库正在布控中，无法编辑。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation>是否删除？</translation>
    </message>
    <message>
        <source>The face is in use for monitoring and cannot be deleted.</source>
        <translation>该人脸正在布控中，无法删除。</translation>
    </message>
</context>
<context>
    <name>FaceLibList</name>
    <message>
        <source>You need to enable face detection for face library operations.</source>
        <translation>人脸库操作需要先开启人脸检测。</translation>
    </message>
    <message>
        <source>Clear all the faces in the library?</source>
        <translation>是否清空库中的所有人脸？</translation>
    </message>
    <message>
        <source>This face library is in use for monitoring and cannot be edited.</source>
        <translation>该人脸库正在布控中，无法编辑。</translation>
    </message>
    <message>
        <source>Do you want to delete it?</source>
        <translation>是否删除？</translation>
    </message>
    <message>
        <source>Failed to obtain device VCA function status.</source>
        <translation>获取设备智能功能状态失败。</translation>
    </message>
    <message>
        <source>Enabling face detection will disable other smart function(s) of the device. Continue?</source>
        <translation>开启人脸检测将关闭设备的其他智能功能，是否继续？</translation>
    </message>
    <message>
        <source>Enable face detection?</source>
        <translation>是否开启人脸检测？</translation>
    </message>
    <message>
        <source>Failed to enable face detection.</source>
        <translation>开启人脸检测失败。</translation>
    </message>
</context>
<context>
    <name>FaceLibListDlg</name>
    <message>
        <source>Select Face Library</source>
        <translation>选择人脸库</translation>
    </message>
    <message>
        <source>Face Library</source>
        <translation>人脸库</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select at least one face library.</source>
        <translation>请至少选择一个人脸库。</translation>
    </message>
</context>
<context>
    <name>FaceLibMemberDlg</name>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>库</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>yyyy/M/d</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Unidentified</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Note: This face is in use for monitoring and cannot be edited.</source>
        <translation>注意：该人脸正在布控中，无法编辑。</translation>
    </message>
    <message>
        <source>Note: To continue editing, click Next.</source>
        <translation>注意：继续编辑请点击下一步。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>Please enter an ID number.</source>
        <translation>请输入证件号。</translation>
    </message>
    <message>
        <source>Face Info</source>
        <translation>人脸信息</translation>
    </message>
</context>
<context>
    <name>FaceLibMemeberModel</name>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>国籍</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>ID Type</source>
        <translation>证件类型</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>In Use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation>未使用</translation>
    </message>
</context>
<context>
    <name>FaceLiveDetail</name>
    <message>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Add To Face Lib</source>
        <translation>添加到人脸库</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Match Info</source>
        <translation>比对信息</translation>
    </message>
    <message>
        <source>Not Match Info</source>
        <translation>未比对成功信息</translation>
    </message>
    <message>
        <source>Snap Info</source>
        <translation>抓拍信息</translation>
    </message>
</context>
<context>
    <name>FaceLiveForm</name>
    <message>
        <source>Total:</source>
        <translation>总数：</translation>
    </message>
    <message>
        <source>No Mask:</source>
        <translation>未戴口罩：</translation>
    </message>
    <message>
        <source>Abnormal Temperature:</source>
        <translation>体温异常：</translation>
    </message>
    <message>
        <source>Clear Statistics</source>
        <translation>清除统计</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>抓拍</translation>
    </message>
    <message>
        <source>More &gt;</source>
        <translation>更多 &gt;</translation>
    </message>
    <message>
        <source>1-Window</source>
        <translation>1画面</translation>
    </message>
    <message>
        <source>4-Window</source>
        <translation>4画面</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Epidemic Control Config</source>
        <translation>防疫配置</translation>
    </message>
    <message>
        <source>Attribute Config</source>
        <translation>属性配置</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比对成功报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>比对失败报警</translation>
    </message>
    <message>
        <source>The counting statistics are based on the live view snapshot data in this page. The statistics are cleared at 0:00 every day.</source>
        <translation>统计数据基于本页面实时预览的抓拍数据，每天0:00清零。</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>全部通道</translation>
    </message>
    <message>
        <source>Live Cameras</source>
        <translation>预览通道</translation>
    </message>
    <message>
        <source>Comparison Record</source>
        <translation>比对记录</translation>
    </message>
    <message>
        <source>Mask&amp;Temperature Records</source>
        <translation>口罩与体温记录</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>No Mask</source>
        <translation>未戴口罩</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Alarm Time: %1</source>
        <translation>报警时间：%1</translation>
    </message>
    <message>
        <source>Alarm Source: %1</source>
        <translation>报警源：%1</translation>
    </message>
    <message>
        <source>Mask Type: %1</source>
        <translation>口罩类型：%1</translation>
    </message>
    <message>
        <source>Temperature: %1%2</source>
        <translation>温度：%1%2</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>摄像机</translation>
    </message>
</context>
<context>
    <name>FaceRecordDetail</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>未戴口罩</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Name       </source>
        <translation>姓名       </translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Native Place</source>
        <translation>籍贯</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>相似度</translation>
    </message>
    <message>
        <source>Snapshot Details</source>
        <translation>抓拍详情</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation>查看原图</translation>
    </message>
</context>
<context>
    <name>FaceRecordForm</name>
    <message>
        <source>Monitoring Type</source>
        <translation>布控类型</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比对成功报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>比对失败报警</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>ID No.</source>
        <translation>证件号</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>相似度</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>未戴口罩</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Export Alarm Records</source>
        <translation>导出报警记录</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Alarm Records(*.csv)</source>
        <translation>报警记录(*.csv)</translation>
    </message>
    <message>
        <source>Export Face Recognition Alarms</source>
        <translation>导出人脸识别报警</translation>
    </message>
</context>
<context>
    <name>FaceRecordPageBase</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>Mask Status</source>
        <translation>口罩状态</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>未戴口罩</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Please select at least one channel.</source>
        <translation>请至少选择一个通道。</translation>
    </message>
    <message>
        <source>The temperature range is invalid.</source>
        <translation>温度范围无效。</translation>
    </message>
    <message>
        <source>No matches found.</source>
        <translation>未找到匹配项。</translation>
    </message>
</context>
<context>
    <name>FaceRecordPassing</name>
    <message>
        <source>Export Pass-Thru Records</source>
        <translation>导出通行记录</translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation>通行记录</translation>
    </message>
    <message>
        <source>Pass-Thru Records(*.csv)</source>
        <translation>通行记录(*.csv)</translation>
    </message>
    <message>
        <source>Export People Pass-Thru Records</source>
        <translation>导出人员通行记录</translation>
    </message>
</context>
<context>
    <name>FaceRecordPassingDetial</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation>查看原图</translation>
    </message>
</context>
<context>
    <name>FaceShowPictrueWdt</name>
    <message>
        <source>&lt;Name&gt;</source>
        <translation>&lt;Name&gt;</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>&lt;No.&gt;</source>
        <translation>&lt;No.&gt;</translation>
    </message>
    <message>
        <source>&lt;ID No.&gt;</source>
        <translation>&lt;ID No.&gt;</translation>
    </message>
</context>
<context>
    <name>FaceSnapInfoWdt</name>
    <message>
        <source>Stranger</source>
        <translation>陌生人</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>No mask</source>
        <translation>未戴口罩</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>Not Match</source>
        <translation>未匹配</translation>
    </message>
    <message>
        <source>Lib</source>
        <translation>库</translation>
    </message>
</context>
<context>
    <name>FaceWipeInDlg</name>
    <message>
        <source>Assign</source>
        <translation>分配</translation>
    </message>
    <message>
        <source>Select Library</source>
        <translation>选择库</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>%1 is already in use for monitoring, and the assign operation will be synced to the library on the monitoring device and affect the related monitoring task(s). Continue?</source>
        <translation>%1正在布控中，分配操作将同步到布控设备上的库并影响相关布控任务，是否继续？</translation>
    </message>
    <message>
        <source>%1 are already in use for monitoring, and the assign operation will be synced to the libraries on the monitoring device(s) and affect the related monitoring task(s). Continue?</source>
        <translation>%1正在布控中，分配操作将同步到布控设备上的库并影响相关布控任务，是否继续？</translation>
    </message>
</context>
<context>
    <name>Frame</name>
    <message>
        <source>The attendance management program is running.</source>
        <translation>考勤管理程序正在运行。</translation>
    </message>
    <message>
        <source>Please check if the attendance management program is properly installed.</source>
        <translation>请检查考勤管理程序是否已正确安装。</translation>
    </message>
    <message>
        <source>All current recording download task(s) will stop. Continue?</source>
        <translation>当前所有录像下载任务将停止，是否继续？</translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation>您没有此操作的权限。</translation>
    </message>
    <message>
        <source>Failed to go to the alarm-triggered preset of %1(%2).</source>
        <translation>调用%1(%2)的报警联动预置点失败。</translation>
    </message>
    <message>
        <source>Failed to trigger alarm output of %1(%2).</source>
        <translation>触发%1(%2)的报警输出失败。</translation>
    </message>
    <message>
        <source>The system detected that a disk has been removed. The following functions (if in use) will stop: face recognition, vehicle recognition, access control.</source>
        <translation>系统检测到硬盘已被移除，以下功能（如正在使用）将停止：人脸识别、车辆识别、门禁。</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Recording cut off by an unexpected end kept, %1 to %2: %3</source>
        <translation>因意外退出而中断的录像已保存，%1 至 %2：%3</translation>
    </message>
    <message>
        <source>%1 Operation log entries cannot be written: they are kept until there is space again, and lost if the client is closed before that.</source>
        <translation>%1 操作日志无法写入：日志条目将暂存，待磁盘有空间后写入；若在此之前关闭客户端，这些条目将丢失。</translation>
    </message>
</context>
<context>
    <name>FramePop</name>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Display Link Video</source>
        <translation>显示联动视频</translation>
    </message>
    <message>
        <source>Latest Alarm</source>
        <translation>最新报警</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>FrameStatue</name>
    <message>
        <source>Download Progress:</source>
        <translation>下载进度：</translation>
    </message>
    <message>
        <source>Latest Alarm</source>
        <translation>最新报警</translation>
    </message>
    <message>
        <source>Alarm Live View</source>
        <translation>报警预览</translation>
    </message>
    <message>
        <source>Recording Download</source>
        <translation>录像下载</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>任务管理</translation>
    </message>
</context>
<context>
    <name>FrameTitle</name>
    <message>
        <source>Switch Device</source>
        <translation>切换设备</translation>
    </message>
    <message>
        <source>Switch User</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <source>Config Wizard</source>
        <translation>配置向导</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于%1</translation>
    </message>
    <message>
        <source>Open Source Software Licenses</source>
        <translation>开源软件许可</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Change Appearance</source>
        <translation>切换外观</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Customer Service</source>
        <translation>客户服务</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>浅色主题</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Failed to open user manual. Please check PDF tools.</source>
        <translation>打开用户手册失败，请检查PDF阅读工具。</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>No PDF viewer is installed. Install one to read %1.</source>
        <translation>未安装PDF阅读器，请安装后查看%1。</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>GroupDevModelEx</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>GroupHvImport</name>
    <message>
        <source>Group Management</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation>编码设备</translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation>导入所选</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部导入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Please select a channel.</source>
        <translation>请选择通道。</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>请选择分组。</translation>
    </message>
    <message>
        <source>Imported successfully.</source>
        <translation>导入成功。</translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation>导入失败。</translation>
    </message>
    <message>
        <source>Group Info</source>
        <translation>分组信息</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>删除成功。</translation>
    </message>
    <message>
        <source>Delete failed.</source>
        <translation>删除失败。</translation>
    </message>
    <message>
        <source>Channel Info</source>
        <translation>通道信息</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The devices could not be read.</source>
        <translation>无法读取设备。</translation>
    </message>
</context>
<context>
    <name>GroupImport</name>
    <message>
        <source>Import Camera</source>
        <translation>导入摄像机</translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation>编码设备</translation>
    </message>
    <message>
        <source>Import Selected</source>
        <translation>导入所选</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>全部导入</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>网络摄像机</translation>
    </message>
    <message>
        <source>Please select a group.</source>
        <translation>请选择分组。</translation>
    </message>
    <message>
        <source>Imported successfully.</source>
        <translation>导入成功。</translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation>导入失败。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>GroupInfo</name>
    <message>
        <source>Group Info</source>
        <translation>分组信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
</context>
<context>
    <name>GroupShowDev</name>
    <message>
        <source>Import Camera</source>
        <translation>导入摄像机</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>The device of these cameras could not be read: %1</source>
        <translation>无法读取这些摄像机的设备：%1</translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation>请选择一条记录。</translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation>摄像机信息</translation>
    </message>
    <message>
        <source>Please select one or more devices.</source>
        <translation>请选择一个或多个设备。</translation>
    </message>
    <message>
        <source>Deleting a device may affect existing services. Continue?</source>
        <translation>删除设备可能会影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>GuideAddDev</name>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>登录信息</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The number of encoding devices reached the upper limit.</source>
        <translation>编码设备数量已达上限。</translation>
    </message>
    <message>
        <source>Up to %1 devices are allowed and %2 more can be added. Please set the IP segment again.</source>
        <translation>最多允许%1台设备，还可添加%2台，请重新设置IP网段。</translation>
    </message>
    <message>
        <source>Devices are still being added. Please try again later.</source>
        <translation>正在添加设备，请稍后再试。</translation>
    </message>
    <message>
        <source>%1 device(s) could not be added.</source>
        <translation>%1台设备添加失败。</translation>
    </message>
</context>
<context>
    <name>HVSysConfigDlg</name>
    <message>
        <source>Client Config</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Wall Client</source>
        <translation>电视墙客户端</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Selected window always on top</source>
        <translation>选中窗口始终置顶</translation>
    </message>
    <message>
        <source>Use Default Stream Type</source>
        <translation>使用默认码流类型</translation>
    </message>
    <message>
        <source>Adapt to Screen Layout</source>
        <translation>根据画面分割自适应</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不修改</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Save config failed.</source>
        <translation>保存配置失败。</translation>
    </message>
</context>
<context>
    <name>HVWallInfoModelEx</name>
    <message>
        <source>Keyboard No.</source>
        <translation>键盘编号</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>HistoryPanel</name>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
</context>
<context>
    <name>HvDev</name>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>Added %1 of %2 devices. Not added: %3 (%4)</source>
        <translation>已添加 %1/%2 个设备。未添加：%3（%4）</translation>
    </message>
    <message>
        <source>The login could not be remembered.</source>
        <translation>无法记住登录信息。</translation>
    </message>
    <message>
        <source>Video Wall Controller</source>
        <translation>视频墙控制器</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Alarm Panel</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <source>Face Access Terminal</source>
        <translation>人脸门禁终端</translation>
    </message>
    <message>
        <source>Access Controller</source>
        <translation>门禁控制器</translation>
    </message>
</context>
<context>
    <name>IdCheckTablePage</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation>删除后可能影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>ImageAddWdt</name>
    <message>
        <source>Add Picture</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
    <message>
        <source>Oversize file. Please use image under 512 K.</source>
        <translation>文件过大，请使用512K以内的图片。</translation>
    </message>
    <message>
        <source>Failed to load the image.</source>
        <translation>加载图片失败。</translation>
    </message>
</context>
<context>
    <name>ImageEnhance</name>
    <message>
        <source>Video Settings</source>
        <translation>视频参数</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>恢复默认</translation>
    </message>
</context>
<context>
    <name>ImportAccessBackground</name>
    <message>
        <source>Failure Records(Access Control)</source>
        <translation>失败记录(门禁)</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>IC Card</source>
        <translation>IC卡</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation>错误信息</translation>
    </message>
</context>
<context>
    <name>ImportBackground</name>
    <message>
        <source>The import stopped: %1 The records imported before it are kept.</source>
        <translation>导入已停止：%1 此前已导入的记录已保留。</translation>
    </message>
    <message>
        <source>The failure records could not be written to %1.</source>
        <translation>无法将失败记录写入 %1。</translation>
    </message>
    <message>
        <source>Please select a valid file.</source>
        <translation>请选择有效的文件。</translation>
    </message>
    <message>
        <source>Empty file.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>The imported file is invalid. Please download the template and try again.</source>
        <translation>导入的文件无效，请下载模板后重试。</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>导入完成。</translation>
    </message>
    <message>
        <source>%1 (picture: %2)</source>
        <translation>%1（图片：%2）</translation>
    </message>
</context>
<context>
    <name>ImportFaceBackground</name>
    <message>
        <source>Failure Records</source>
        <translation>失败记录</translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation>错误信息</translation>
    </message>
</context>
<context>
    <name>ImportFile</name>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Import File(*.csv)</source>
        <translation>导入文件(*.csv)</translation>
    </message>
</context>
<context>
    <name>InoutRecordExportThread</name>
    <message>
        <source>Door</source>
        <translation>门</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Entry/Exit Time</source>
        <translation>进出时间</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Captured Photo</source>
        <translation>抓拍照片</translation>
    </message>
    <message>
        <source>Registered Photo</source>
        <translation>注册照片</translation>
    </message>
</context>
<context>
    <name>IntercomForm</name>
    <message>
        <source>Audio Channel</source>
        <translation>音频通道</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translation>通道：%1</translation>
    </message>
    <message>
        <source>Two-way audio in use</source>
        <translation>对讲中</translation>
    </message>
    <message>
        <source>Please select an audio channel.</source>
        <translation>请选择一个音频通道。</translation>
    </message>
    <message>
        <source>Broadcast is in use. Stop now?</source>
        <translation>正在广播，是否立即停止？</translation>
    </message>
    <message>
        <source>Audio is playing. Stop now?</source>
        <translation>正在播放音频，是否立即停止？</translation>
    </message>
    <message>
        <source>Audio is playing for %1, Stop now?</source>
        <translation>%1正在播放音频，是否立即停止？</translation>
    </message>
</context>
<context>
    <name>IntercomPlayCtrl</name>
    <message>
        <source>Stop Two-way Audio</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Stop Voice Broadcast</source>
        <translation>停止语音广播</translation>
    </message>
    <message>
        <source>Start Voice Broadcast</source>
        <translation>开始语音广播</translation>
    </message>
    <message>
        <source>Turn MIC On</source>
        <translation>打开麦克风</translation>
    </message>
    <message>
        <source>Turn MIC Off</source>
        <translation>关闭麦克风</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation>关闭声音</translation>
    </message>
</context>
<context>
    <name>KeyboardCamModifyDlg</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Please enter a keyboard number.</source>
        <translation>请输入键盘编号。</translation>
    </message>
</context>
<context>
    <name>KeyboardHVWallModDlg</name>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
</context>
<context>
    <name>KeyboardMapTab</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select an item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation>请选择一项或多项。</translation>
    </message>
</context>
<context>
    <name>KeyboardModDlgBase</name>
    <message>
        <source>Keyboard No.</source>
        <translation>键盘编号</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Please input a keyboard number.</source>
        <translation>请输入键盘编号。</translation>
    </message>
    <message>
        <source>The keyboard number already exists. Please try again.</source>
        <translation>键盘编号已存在，请重新输入。</translation>
    </message>
</context>
<context>
    <name>KeyboardPickDlgBase</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>KeyboardSeqResCfg</name>
    <message>
        <source>Do you want to delete it?</source>
        <translation>是否删除？</translation>
    </message>
</context>
<context>
    <name>KeyboardSeqResModDlg</name>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
</context>
<context>
    <name>KeyboardWidget</name>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
</context>
<context>
    <name>Keyboard_Device_Dlg</name>
    <message>
        <source>Select a camera.</source>
        <translation>请选择摄像机。</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
</context>
<context>
    <name>Keyboard_HVWall_Dlg</name>
    <message>
        <source>Please select a video wall.</source>
        <translation>请选择电视墙。</translation>
    </message>
</context>
<context>
    <name>Keyboard_SeqRes_Dlg</name>
    <message>
        <source>Please select a sequence resource.</source>
        <translation>请选择轮巡资源。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>LibraryNameDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
</context>
<context>
    <name>LibraryTree</name>
    <message>
        <source>New Library</source>
        <translation>新建库</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>The libraries could not be read.</source>
        <translation>无法读取库。</translation>
    </message>
</context>
<context>
    <name>LiveAddPreset</name>
    <message>
        <source>Add Preset</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preset number ranges from 1 to 255.</source>
        <translation>预置点编号范围为1到255。</translation>
    </message>
    <message>
        <source>Please enter the preset name.</source>
        <translation>请输入预置点名称。</translation>
    </message>
    <message>
        <source>The preset name already exists. Please try another one.</source>
        <translation>预置点名称已存在，请换一个。</translation>
    </message>
</context>
<context>
    <name>LiveForm</name>
    <message>
        <source>The device has no alarm output.</source>
        <translation>该设备没有报警输出。</translation>
    </message>
    <message>
        <source>Current view sequence: </source>
        <translation>当前视图轮巡：</translation>
    </message>
    <message>
        <source>    Current view: </source>
        <translation>    当前视图：</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>View saved successfully.</source>
        <translation>视图保存成功。</translation>
    </message>
    <message>
        <source>The maximum local recording channels has been exceeded.</source>
        <translation>本地录像路数已超过上限。</translation>
    </message>
    <message>
        <source>Local recording is not supported in sequence display.</source>
        <translation>轮巡显示时不支持本地录像。</translation>
    </message>
</context>
<context>
    <name>LivePatrolRoute</name>
    <message>
        <source>Add Patrol</source>
        <translation>添加巡航</translation>
    </message>
    <message>
        <source>Go to Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Pause(s)</source>
        <translation>停留时间(秒)</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Route Number</source>
        <translation>路线编号</translation>
    </message>
    <message>
        <source>Route Name</source>
        <translation>路线名称</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New Preset</source>
        <translation>新建预置点</translation>
    </message>
    <message>
        <source>Tip: When the mouse pointer has changed the shape, you may click or hold down the button to rotate the camera.</source>
        <translation>提示：鼠标指针形状改变时，可单击或按住鼠标按键转动摄像机。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cannot preview or save settings during a patrol or when a patrol route is being recorded.</source>
        <translation>巡航进行中或正在录制巡航路线时，无法预览或保存设置。</translation>
    </message>
    <message>
        <source>Please enter the route number.</source>
        <translation>请输入路线编号。</translation>
    </message>
    <message>
        <source>The route number already exists. Please try another one.</source>
        <translation>路线编号已存在，请换一个。</translation>
    </message>
    <message>
        <source>A patrol route must include at least two presets.</source>
        <translation>巡航路线至少须包含两个预置点。</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Please enter the route name.</source>
        <translation>请输入路线名称。</translation>
    </message>
    <message>
        <source>The route name already exists. Please try another one.</source>
        <translation>路线名称已存在，请换一个。</translation>
    </message>
    <message>
        <source>Start Patrol</source>
        <translation>开始巡航</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Up to %1 presets are allowed.</source>
        <translation>最多允许 %1 个预置点。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>The preset cannot be empty.</source>
        <translation>预置点不能为空。</translation>
    </message>
</context>
<context>
    <name>LivePlayCtrl</name>
    <message>
        <source>Layout</source>
        <translation>画面分割</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation>全部抓图</translation>
    </message>
    <message>
        <source>Start Recording All</source>
        <translation>全部开始录像</translation>
    </message>
    <message>
        <source>Stop Recording All</source>
        <translation>全部停止录像</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>LiveTab</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
</context>
<context>
    <name>LiveVideoChnPanel</name>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>The camera has no alarm output.</source>
        <translation>该摄像机没有报警输出。</translation>
    </message>
    <message>
        <source>Camera Info</source>
        <translation>摄像机信息</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
</context>
<context>
    <name>LiveWatchDlg</name>
    <message>
        <source>Auto Guard</source>
        <translation>守望</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Idle State(s)</source>
        <translation>空闲时间(秒)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>The device does not support auto guard.</source>
        <translation>设备不支持守望。</translation>
    </message>
    <message>
        <source>The device does not support preset.</source>
        <translation>设备不支持预置点。</translation>
    </message>
    <message>
        <source>The device does not support patrol.</source>
        <translation>设备不支持巡航。</translation>
    </message>
    <message>
        <source>Recorded Patrol</source>
        <translation>录制的巡航</translation>
    </message>
    <message>
        <source>Please set preset(s) first.</source>
        <translation>请先设置预置点。</translation>
    </message>
    <message>
        <source>Please set preset patrol or recorded patrol first.</source>
        <translation>请先设置预置点巡航或录制巡航。</translation>
    </message>
    <message>
        <source>Please enter the idle state time.</source>
        <translation>请输入空闲时间。</translation>
    </message>
</context>
<context>
    <name>LogDetailInfoDlg</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Log Time</source>
        <translation>日志时间</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>日志详情</translation>
    </message>
</context>
<context>
    <name>LogForm</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Start and End Time</source>
        <translation>起止时间</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>登录/注销</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Video Playing</source>
        <translation>视频播放</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Log Management</source>
        <translation>日志管理</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>E-map</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation>请选择一条记录。</translation>
    </message>
    <message>
        <source>Export Log</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>Logs exported successfully.</source>
        <translation>日志导出成功。</translation>
    </message>
    <message>
        <source>Export stopped.</source>
        <translation>导出已停止。</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <source>User %1 %2, operation result: succeeded</source>
        <translation>用户%1 %2，操作结果：成功</translation>
    </message>
    <message>
        <source>User %1 %2, operation result: failed, reason:%3(%4)</source>
        <translation>用户%1 %2，操作结果：失败，原因：%3(%4)</translation>
    </message>
    <message>
        <source>Log Time</source>
        <translation>日志时间</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Log Description</source>
        <translation>日志描述</translation>
    </message>
</context>
<context>
    <name>LogicDevicePanel</name>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
</context>
<context>
    <name>LoginCloudDevice</name>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Please select one VMS device.</source>
        <translation>请选择一台VMS设备。</translation>
    </message>
    <message>
        <source>Network Detect</source>
        <translation>网络检测</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cloud Account</source>
        <translation>云账号</translation>
    </message>
    <message>
        <source>Please select one device.</source>
        <translation>请选择一台设备。</translation>
    </message>
    <message>
        <source>Detecting... Please wait.</source>
        <translation>正在检测，请稍候…</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>NAT Type: Unidentified</source>
        <translation>NAT类型：未识别</translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, no firewall</source>
        <translation>NAT类型：无NAT，公网IP，无防火墙</translation>
    </message>
    <message>
        <source>NAT Type: UDP blocked</source>
        <translation>NAT类型：UDP被阻止</translation>
    </message>
    <message>
        <source>NAT Type: Full cone NAT</source>
        <translation>NAT类型：完全锥形NAT</translation>
    </message>
    <message>
        <source>NAT Type: Restricted cone NAT</source>
        <translation>NAT类型：受限锥形NAT</translation>
    </message>
    <message>
        <source>NAT Type: Port restricted cone NAT</source>
        <translation>NAT类型：端口受限锥形NAT</translation>
    </message>
    <message>
        <source>NAT Type: Symmetric NAT</source>
        <translation>NAT类型：对称NAT</translation>
    </message>
    <message>
        <source>NAT Type: No NAT, public IP, symmetric UDP firewall</source>
        <translation>NAT类型：无NAT，公网IP，对称UDP防火墙</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>The login settings could not be saved (%1).</source>
        <translation>登录设置未能保存（%1）。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Current Server:</source>
        <translation>当前服务器：</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Save Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>Your permission has been changed. Please log in again.</source>
        <translation>您的权限已变更，请重新登录。</translation>
    </message>
    <message>
        <source>User information changed. Please log in again.</source>
        <translation>用户信息已变更，请重新登录。</translation>
    </message>
    <message>
        <source>Server is restarting. Please log in again.</source>
        <translation>服务器正在重启，请重新登录。</translation>
    </message>
    <message>
        <source>Disconnected from server. Please log in again.</source>
        <translation>与服务器的连接已断开，请重新登录。</translation>
    </message>
    <message>
        <source>User role has been changed. Please log in again.</source>
        <translation>用户角色已变更，请重新登录。</translation>
    </message>
    <message>
        <source>The relevant organization(s) assigned to your role(s) has changed. Please log in again.</source>
        <translation>分配给您角色的相关组织已变更，请重新登录。</translation>
    </message>
    <message>
        <source>An alarm subscription exception has occurred. Please log in again.</source>
        <translation>报警订阅发生异常，请重新登录。</translation>
    </message>
    <message>
        <source>You are not allowed to log in during this period. Please contact admin.</source>
        <translation>当前时段不允许登录，请联系管理员。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Clear Password</source>
        <translation>清除密码</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>This account is locked after too many incorrect passwords.</source>
        <translation>密码错误次数过多，该账户已被锁定。</translation>
    </message>
    <message>
        <source>This account is locked until %1 after too many incorrect passwords.</source>
        <translation>密码错误次数过多，该账户已被锁定至 %1。</translation>
    </message>
    <message>
        <source>The stored settings could not be read.</source>
        <translation>无法读取已保存的设置。</translation>
    </message>
</context>
<context>
    <name>LoginProgress</name>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
</context>
<context>
    <name>MainTabButton</name>
    <message>
        <source>Next tab: %1</source>
        <translation>下一个标签页：%1</translation>
    </message>
    <message>
        <source>Previous tab: %1</source>
        <translation>上一个标签页：%1</translation>
    </message>
    <message>
        <source>Close tab: %1</source>
        <translation>关闭标签页：%1</translation>
    </message>
    <message>
        <source>Close Tab (%1)</source>
        <translation>关闭标签页（%1）</translation>
    </message>
</context>
<context>
    <name>ManualSnap</name>
    <message>
        <source>Manual Snapshot</source>
        <translation>手动抓图</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>保存所选</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
</context>
<context>
    <name>ManualSnapItem</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Failed to save the picture (%1).</source>
        <translation>图片保存失败（%1）。</translation>
    </message>
    <message>
        <source>Snapshot succeeded (%1).</source>
        <translation>抓图成功（%1）。</translation>
    </message>
    <message>
        <source>Failed to copy the picture (%1).</source>
        <translation>图片复制失败（%1）。</translation>
    </message>
</context>
<context>
    <name>MapAlarmDlg</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>MapDeviceAddEdit</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Map Name</source>
        <translation>地图名称</translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation>图标颜色</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Device Hot Spot</source>
        <translation>设备热点</translation>
    </message>
    <message>
        <source>Add Map Resource</source>
        <translation>添加地图资源</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>MapForm</name>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Edit Map</source>
        <translation>编辑地图</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>The channel is not added on any map.</source>
        <translation>该通道未添加到任何地图。</translation>
    </message>
    <message>
        <source>Picture Management</source>
        <translation>图片管理</translation>
    </message>
    <message>
        <source>Add Hot Zone</source>
        <translation>添加热区</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>框选</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Adds a map inside the map on show. A top-level map is added with &quot;Add Map&quot;, offered while there is no map.</source>
        <translation>在当前显示的地图内添加子地图。顶层地图通过“添加地图”添加，仅在没有任何地图时提供。</translation>
    </message>
</context>
<context>
    <name>MapGraphicsItem</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Show Alarm Info</source>
        <translation>显示报警信息</translation>
    </message>
    <message>
        <source>Clear Alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Up to %1 channels of live video are allowed.</source>
        <translation>最多允许%1路实时视频。</translation>
    </message>
    <message>
        <source>%1 is disconnected from the network.</source>
        <translation>%1网络已断开。</translation>
    </message>
</context>
<context>
    <name>MapPicAdd</name>
    <message>
        <source>Add Picture</source>
        <translation>添加图片</translation>
    </message>
</context>
<context>
    <name>MapPicDlg</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Picture Management</source>
        <translation>图片管理</translation>
    </message>
    <message>
        <source>Please select at least one picture.</source>
        <translation>请至少选择一张图片。</translation>
    </message>
    <message>
        <source>Deleting the picture will also remove all the related maps. Continue?</source>
        <translation>删除图片将同时删除所有相关地图，是否继续？</translation>
    </message>
</context>
<context>
    <name>MapPicManage</name>
    <message>
        <source>Choose Map</source>
        <translation>选择地图</translation>
    </message>
    <message>
        <source>Oversize file. Please use image under 20 M.</source>
        <translation>文件过大，请使用20M以下的图片。</translation>
    </message>
    <message>
        <source>Failed to add image(s) (image name exceeds 64 characters): %1.</source>
        <translation>添加图片失败（图片名称超过64个字符）：%1。</translation>
    </message>
    <message>
        <source>Failed to load the image: %1.</source>
        <translation>加载图片失败：%1。</translation>
    </message>
    <message>
        <source>The pictures could not be read.</source>
        <translation>无法读取地图图片。</translation>
    </message>
</context>
<context>
    <name>MapPlaybackDlg</name>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
</context>
<context>
    <name>MapPointEdit</name>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Link Channel</source>
        <translation>关联通道</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hot Spot Info</source>
        <translation>热点信息</translation>
    </message>
    <message>
        <source>Please enter the hot spot name.</source>
        <translation>请输入热点名称。</translation>
    </message>
</context>
<context>
    <name>MapRelation</name>
    <message>
        <source>Map Resources</source>
        <translation>地图资源</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>Please select a map first.</source>
        <translation>请先选择地图。</translation>
    </message>
    <message>
        <source>Deleting the map will also remove all the items on it. Continue?</source>
        <translation>删除地图将同时删除其上的所有元素，是否继续？</translation>
    </message>
    <message>
        <source>The maps could not be read.</source>
        <translation>无法读取电子地图。</translation>
    </message>
</context>
<context>
    <name>MapSelectRect</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Select Operation</source>
        <translation>选择操作</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>MapWidget</name>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Failed to load the image: %1.</source>
        <translation>加载图片失败：%1。</translation>
    </message>
    <message>
        <source>Please select one hot zone or spot.</source>
        <translation>请选择一个热区或热点。</translation>
    </message>
    <message>
        <source>Alarm cleared successfully.</source>
        <translation>报警清除成功。</translation>
    </message>
    <message>
        <source>Please select the hot spot(s) where an alarm is being reported.</source>
        <translation>请选择正在报警的热点。</translation>
    </message>
    <message>
        <source>Up to seven layers of maps are allowed.</source>
        <translation>最多允许七层地图。</translation>
    </message>
    <message>
        <source>Please select at least one hot zone or spot.</source>
        <translation>请至少选择一个热区或热点。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>The channel is not added on any map.</source>
        <translation>该通道未添加到任何地图。</translation>
    </message>
    <message>
        <source>Up to %1 channels of live video are allowed.</source>
        <translation>最多允许%1路实时视频。</translation>
    </message>
    <message>
        <source>The maps could not be read.</source>
        <translation>无法读取电子地图。</translation>
    </message>
</context>
<context>
    <name>MapZoneEdit</name>
    <message>
        <source>Map Name</source>
        <translation>地图名称</translation>
    </message>
    <message>
        <source>Icon Color</source>
        <translation>图标颜色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Please enter the map name.</source>
        <translation>请输入地图名称。</translation>
    </message>
    <message>
        <source>Please select a picture.</source>
        <translation>请选择图片。</translation>
    </message>
    <message>
        <source>Failed to load the image: %1.</source>
        <translation>加载图片失败：%1。</translation>
    </message>
    <message>
        <source>Failed to load the image (insufficient memory).</source>
        <translation>加载图片失败（内存不足）。</translation>
    </message>
</context>
<context>
    <name>MixDetectLiveFormSnapDetail</name>
    <message>
        <source>Snapshot</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Motor Vehicle Info</source>
        <translation>机动车信息</translation>
    </message>
    <message>
        <source>Non-Motor Vehicle Info</source>
        <translation>非机动车信息</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation>上衣</translation>
    </message>
    <message>
        <source>Non-Motor Vehicle Type</source>
        <translation>非机动车类型</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Face Info</source>
        <translation>人脸信息</translation>
    </message>
    <message>
        <source>Person Info</source>
        <translation>行人信息</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation>眼镜类型</translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation>下衣</translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation>鞋子款式</translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation>发型</translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation>背包款式</translation>
    </message>
</context>
<context>
    <name>MixDetectionFace</name>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation>眼镜类型</translation>
    </message>
    <message>
        <source>Upper Garment Style</source>
        <translation>上衣款式</translation>
    </message>
    <message>
        <source>Upper Garment Color</source>
        <translation>上衣颜色</translation>
    </message>
    <message>
        <source>Lower Garment Style</source>
        <translation>下衣款式</translation>
    </message>
    <message>
        <source>Lower Garment Color</source>
        <translation>下衣颜色</translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation>鞋子款式</translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation>发型</translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation>背包款式</translation>
    </message>
</context>
<context>
    <name>MixDetectionFaceWig</name>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
</context>
<context>
    <name>MixDetectionForm</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation>实时监控</translation>
    </message>
    <message>
        <source>Detection Records</source>
        <translation>检测记录</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>儿童</translation>
    </message>
    <message>
        <source>Teenager</source>
        <translation>少年</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>青年</translation>
    </message>
    <message>
        <source>Middle Age</source>
        <translation>中年</translation>
    </message>
    <message>
        <source>Senior</source>
        <translation>老年</translation>
    </message>
    <message>
        <source>Common Glasses</source>
        <translation>普通眼镜</translation>
    </message>
    <message>
        <source>Sunglasses</source>
        <translation>太阳镜</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Short Sleeve</source>
        <translation>短袖</translation>
    </message>
    <message>
        <source>Long Sleeve</source>
        <translation>长袖</translation>
    </message>
    <message>
        <source>Shorts</source>
        <translation>短裤</translation>
    </message>
    <message>
        <source>Trousers</source>
        <translation>长裤</translation>
    </message>
    <message>
        <source>Boots</source>
        <translation>靴子</translation>
    </message>
    <message>
        <source>Ordinary Shoes</source>
        <translation>普通鞋</translation>
    </message>
    <message>
        <source>Long Hair</source>
        <translation>长发</translation>
    </message>
    <message>
        <source>Short Hair</source>
        <translation>短发</translation>
    </message>
    <message>
        <source>No</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Handbag</source>
        <translation>手提包</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>双肩包</translation>
    </message>
    <message>
        <source>Motionless</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Upward</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Downward</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Leftward</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>Rightward</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>自行车</translation>
    </message>
    <message>
        <source>3-wheel Vehicle</source>
        <translation>三轮车</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>摩托车</translation>
    </message>
    <message>
        <source>Electric Scooter</source>
        <translation>电动车</translation>
    </message>
    <message>
        <source>2-wheel Vehicle</source>
        <translation>两轮车</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Silvery White</source>
        <translation>银白色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>无色</translation>
    </message>
    <message>
        <source>Yellow&amp;Green</source>
        <translation>黄绿双色</translation>
    </message>
    <message>
        <source>Gradated Green</source>
        <translation>渐变绿</translation>
    </message>
</context>
<context>
    <name>MixDetectionLiveForm</name>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Pedestrian/Non-Motor Vehicle/Motor Vehicle</source>
        <translation>行人/非机动车/机动车</translation>
    </message>
    <message>
        <source>Face Recognition</source>
        <translation>人脸识别</translation>
    </message>
</context>
<context>
    <name>MixDetectionLiveFormFaceInfo</name>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation>眼镜类型</translation>
    </message>
</context>
<context>
    <name>MixDetectionLiveFormInfo</name>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation>上衣</translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation>下衣</translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation>鞋子款式</translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation>发型</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation>车辆品牌</translation>
    </message>
</context>
<context>
    <name>MixDetectionNoVehDetail</name>
    <message>
        <source>Snapshot</source>
        <translation>抓拍图</translation>
    </message>
    <message>
        <source>Alarm Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Motor Vehicle Info</source>
        <translation>机动车信息</translation>
    </message>
    <message>
        <source>Face Info</source>
        <translation>人脸信息</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Glasses Type</source>
        <translation>眼镜类型</translation>
    </message>
    <message>
        <source>Person Info</source>
        <translation>行人信息</translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation>上衣</translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation>下衣</translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation>鞋子款式</translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation>发型</translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation>背包款式</translation>
    </message>
    <message>
        <source>Non-Motor Vehicle Type</source>
        <translation>非机动车类型</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>MixDetectionPerson</name>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Upper Garment Style</source>
        <translation>上衣款式</translation>
    </message>
    <message>
        <source>Upper Garment Color</source>
        <translation>上衣颜色</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Lower Garment Style</source>
        <translation>下衣款式</translation>
    </message>
    <message>
        <source>Lower Garment Color</source>
        <translation>下衣颜色</translation>
    </message>
    <message>
        <source>Shoe Style</source>
        <translation>鞋子款式</translation>
    </message>
    <message>
        <source>Hairstyle</source>
        <translation>发型</translation>
    </message>
    <message>
        <source>Bag Style</source>
        <translation>背包款式</translation>
    </message>
</context>
<context>
    <name>MixDetectionPersonWig</name>
    <message>
        <source>Camera Name</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Upper Garment</source>
        <translation>上衣</translation>
    </message>
    <message>
        <source>Lower Garment</source>
        <translation>下衣</translation>
    </message>
</context>
<context>
    <name>MixDetectionSearchPage</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 3 days</source>
        <translation>最近3天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation>查询时间不能超过一周。</translation>
    </message>
</context>
<context>
    <name>MixDetectionVehicle</name>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Logo</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
</context>
<context>
    <name>MixDetectionVehicleWig</name>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
</context>
<context>
    <name>MixDetectionVideoStructForm</name>
    <message>
        <source>Search Object</source>
        <translation>检索对象</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>行人</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>人脸</translation>
    </message>
</context>
<context>
    <name>ModelEx</name>
    <message>
        <source>Online(bind alarm fail)</source>
        <translation>在线（报警订阅失败）</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline(%1)</source>
        <translation>离线(%1)</translation>
    </message>
</context>
<context>
    <name>ModuleBtn</name>
    <message>
        <source>Door Access Control</source>
        <translation>门禁控制</translation>
    </message>
    <message>
        <source>Access Control</source>
        <translation>门禁管理</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Alarm Control Panel</source>
        <translation>报警主机</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Behavior Search</source>
        <translation>行为检索</translation>
    </message>
    <message>
        <source>Mixed-Traffic Detection</source>
        <translation>混行检测</translation>
    </message>
    <message>
        <source>People Counting</source>
        <translation>客流统计</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>E-map</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Face Recognition</source>
        <translation>人脸识别</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>View live video and manage live view.</source>
        <translation>查看实时视频并管理预览。</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Search for and play back recordings.</source>
        <translation>检索并回放录像。</translation>
    </message>
    <message>
        <source>Add, edit and delete e-maps.</source>
        <translation>添加、编辑和删除电子地图。</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Use and configure the video wall.</source>
        <translation>使用和配置电视墙。</translation>
    </message>
    <message>
        <source>Add, edit and delete views.</source>
        <translation>添加、编辑和删除视图。</translation>
    </message>
    <message>
        <source>Configure arming schedules and actions to trigger.</source>
        <translation>配置布防计划和联动动作。</translation>
    </message>
    <message>
        <source>View alarms in real time when any exception occurs.</source>
        <translation>发生异常时实时查看报警。</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Configure PC client system parameters.</source>
        <translation>配置客户端系统参数。</translation>
    </message>
    <message>
        <source>Add, edit and delete sequence resource.</source>
        <translation>添加、编辑和删除轮巡资源。</translation>
    </message>
    <message>
        <source>Two-way audio and broadcast.</source>
        <translation>对讲与广播。</translation>
    </message>
    <message>
        <source>Count people that entered/left during a certain period.</source>
        <translation>统计一段时间内进出的人数。</translation>
    </message>
    <message>
        <source>Manage alarm control panels.</source>
        <translation>管理报警主机。</translation>
    </message>
    <message>
        <source>Manage door access control.</source>
        <translation>管理门禁。</translation>
    </message>
    <message>
        <source>View live video from face recognition cameras and snapshots.</source>
        <translation>查看人脸识别摄像机的实时视频和抓拍。</translation>
    </message>
    <message>
        <source>LPR</source>
        <translation>车牌识别</translation>
    </message>
    <message>
        <source>Real-time monitoring, manage vehicle library and monitoring tasks, view pass-thru and alarm records.</source>
        <translation>实时监控，管理车辆库和布控任务，查看通行记录和报警记录。</translation>
    </message>
    <message>
        <source>Add, edit, delete and configure devices.</source>
        <translation>添加、编辑、删除和配置设备。</translation>
    </message>
    <message>
        <source>Add, edit, delete and configure PC client user rights.</source>
        <translation>添加、编辑、删除和配置客户端用户权限。</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Configure recording schedules.</source>
        <translation>配置录像计划。</translation>
    </message>
    <message>
        <source>View and export user operation logs.</source>
        <translation>查看和导出用户操作日志。</translation>
    </message>
    <message>
        <source>Attendance Management</source>
        <translation>考勤管理</translation>
    </message>
    <message>
        <source>Use the attendance management program to manage personnel and attendance.</source>
        <translation>使用考勤管理程序管理人员和考勤。</translation>
    </message>
    <message>
        <source>Screen Control</source>
        <translation>大屏控制</translation>
    </message>
    <message>
        <source>View VCA alarm records and alarm-triggered snapshots and videos.</source>
        <translation>查看智能分析报警记录及报警联动的抓图和录像。</translation>
    </message>
    <message>
        <source>Monitor pedestrians, motor vehicles and non-motor vehicles in real time, view detection records.</source>
        <translation>实时监测行人、机动车和非机动车，查看检测记录。</translation>
    </message>
    <message>
        <source>Live View(%1)</source>
        <translation>实时预览(%1)</translation>
    </message>
</context>
<context>
    <name>MsgModel</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Msg</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>MulitLineEdit</name>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1～%2个字符</translation>
    </message>
</context>
<context>
    <name>MultiDownloadWindow</name>
    <message>
        <source>Recording Download</source>
        <translation>录像下载</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>Recording Type:</source>
        <translation>录像类型：</translation>
    </message>
    <message>
        <source>By File</source>
        <translation>按文件</translation>
    </message>
    <message>
        <source>Download Speed:</source>
        <translation>下载速度：</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>普通速度</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>极速</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>总时长</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed at a time.</source>
        <translation>一次最多允许%1个视频通道。</translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation>查询时间不能超过一周。</translation>
    </message>
    <message>
        <source>Please select video channels.</source>
        <translation>请选择视频通道。</translation>
    </message>
    <message>
        <source>No recording.</source>
        <translation>无录像。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先查询。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录像</translation>
    </message>
</context>
<context>
    <name>MultiSeqEditDlg</name>
    <message>
        <source>Sequence Display Interval(s)</source>
        <translation>轮巡间隔(秒)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MyMessagBox</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>OnLineDevHVModel</name>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>OnLineDevModelEx</name>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>PassengerForm</name>
    <message>
        <source>Realtime Statistics</source>
        <translation>实时统计</translation>
    </message>
    <message>
        <source>Report Statistics</source>
        <translation>报表统计</translation>
    </message>
</context>
<context>
    <name>PassengerProgress</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>PassengerReal</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>People Remaining</source>
        <translation>滞留人数</translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation>进入人数</translation>
    </message>
    <message>
        <source>People Left</source>
        <translation>离开人数</translation>
    </message>
    <message>
        <source>Please select at least one video channel.</source>
        <translation>请至少选择一个视频通道。</translation>
    </message>
</context>
<context>
    <name>PassengerRealPlayCtrl</name>
    <message>
        <source>Layout</source>
        <translation>画面分割</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>PassengerReport</name>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Statistics Time</source>
        <translation>统计时间</translation>
    </message>
    <message>
        <source>People Entered</source>
        <translation>进入人数</translation>
    </message>
    <message>
        <source>People Left</source>
        <translation>离开人数</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>By Minute</source>
        <translation>按分钟</translation>
    </message>
    <message>
        <source>By Hour</source>
        <translation>按小时</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>按天</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>按月</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Counting Type</source>
        <translation>统计类型</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>(People)</source>
        <translation>（人）</translation>
    </message>
    <message>
        <source>Switch to line chart</source>
        <translation>切换为折线图</translation>
    </message>
    <message>
        <source>Switch to bar chart</source>
        <translation>切换为柱状图</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The counting time should not exceed 60 time units (min/hour/day/month).</source>
        <translation>统计时间不能超过60个时间单位（分钟/小时/天/月）。</translation>
    </message>
    <message>
        <source>Please select at least one video channel.</source>
        <translation>请至少选择一个视频通道。</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>People counting statistics exported successfully.</source>
        <translation>客流统计导出成功。</translation>
    </message>
</context>
<context>
    <name>PatrolDlg</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Interval(s)</source>
        <translation>间隔(秒)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sequence Resource Info</source>
        <translation>轮巡资源信息</translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed.</source>
        <translation>最多允许%1个视频通道。</translation>
    </message>
    <message>
        <source>Please enter sequence resource name.</source>
        <translation>请输入轮巡资源名称。</translation>
    </message>
    <message>
        <source>Please add at least one video channel.</source>
        <translation>请至少添加一个视频通道。</translation>
    </message>
</context>
<context>
    <name>PatrolList</name>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Please select a stream type.</source>
        <translation>请选择码流类型。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
</context>
<context>
    <name>PatrolModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>PatrolModelEx</name>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置位</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>PatrolPanel</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation>上屏播放</translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Please select one sequence resource.</source>
        <translation>请选择一个轮巡资源。</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>PatrolPlanDlg</name>
    <message>
        <source>Scene Sequence Plan</source>
        <translation>场景轮巡计划</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>计划名称</translation>
    </message>
    <message>
        <source>Sequence By</source>
        <translation>轮巡方式</translation>
    </message>
    <message>
        <source>24H Plan</source>
        <translation>24小时计划</translation>
    </message>
    <message>
        <source>Interval(s)</source>
        <translation>间隔(秒)</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View Sequence Plan</source>
        <translation>视图轮巡计划</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation>请选择一项或多项。</translation>
    </message>
    <message>
        <source>Please enter the plan name.</source>
        <translation>请输入计划名称。</translation>
    </message>
    <message>
        <source>Please add at least one item.</source>
        <translation>请至少添加一项。</translation>
    </message>
    <message>
        <source>Please enter a valid start time.</source>
        <translation>请输入有效的开始时间。</translation>
    </message>
</context>
<context>
    <name>PatrolPlanList</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>View Name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation>场景名称</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Please select one or more items.</source>
        <translation>请选择一项或多项。</translation>
    </message>
    <message>
        <source>Please select one row.</source>
        <translation>请选择一行。</translation>
    </message>
</context>
<context>
    <name>PersonBatchAddDlg</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
    <message>
        <source>Please complete personnel info.</source>
        <translation>请完善人员信息。</translation>
    </message>
    <message>
        <source>Please select images.</source>
        <translation>请选择图片。</translation>
    </message>
</context>
<context>
    <name>PictureNotes</name>
    <message>
        <source>Photos must be JPEG pictures of %1 KB to %2 KB.</source>
        <translation>照片须为 %1 KB 到 %2 KB 的 JPEG 图片。</translation>
    </message>
    <message>
        <source>Photos must be JPEG pictures of %1 KB to %2 KB; &quot;%3&quot; holds no picture.</source>
        <translation>照片须为 %1 KB 到 %2 KB 的 JPEG 图片；“%3”中没有图片。</translation>
    </message>
    <message>
        <source>Photos must be JPEG pictures of %1 KB to %2 KB; &quot;%3&quot; cannot be read.</source>
        <translation>照片须为 %1 KB 到 %2 KB 的 JPEG 图片；“%3”无法读取。</translation>
    </message>
    <message>
        <source>Photos must be JPEG pictures of %1 KB to %2 KB; &quot;%3&quot; has %4 KB.</source>
        <translation>照片须为 %1 KB 到 %2 KB 的 JPEG 图片；“%3”为 %4 KB。</translation>
    </message>
    <message>
        <source>The file is not a picture.</source>
        <translation>该文件不是图片。</translation>
    </message>
    <message>
        <source>The picture is damaged: it is cut short or broken.</source>
        <translation>图片已损坏：内容不完整或已损坏。</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This module is not available in this version yet.</source>
        <translation>此版本暂未提供该模块。</translation>
    </message>
</context>
<context>
    <name>PlayBackForm</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Search Time</source>
        <translation>搜索时间</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Switching the source will clear current search results. Continue?</source>
        <translation>切换来源将清除当前搜索结果，是否继续？</translation>
    </message>
    <message>
        <source>Up to %1 video channels are allowed at a time.</source>
        <translation>一次最多允许选择%1个视频通道。</translation>
    </message>
    <message>
        <source>The search time should not exceed one week.</source>
        <translation>搜索时间段不能超过一周。</translation>
    </message>
    <message>
        <source>Please select video channels.</source>
        <translation>请选择视频通道。</translation>
    </message>
    <message>
        <source>You do not have permission for this operation.</source>
        <translation>您没有此操作的权限。</translation>
    </message>
    <message>
        <source>Right Panel</source>
        <translation>右侧面板</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>录像类型</translation>
    </message>
</context>
<context>
    <name>PlayBackTimelineForm</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>向前</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>向后</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
</context>
<context>
    <name>PlayCtrlLayout</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>PlayCtrl_Layout</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>PlaySelectStream</name>
    <message>
        <source>Select Stream</source>
        <translation>选择码流</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select a stream.</source>
        <translation>请选择码流。</translation>
    </message>
</context>
<context>
    <name>PlaybackCustomTag</name>
    <message>
        <source>Tag time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>Please enter the tag name.</source>
        <translation>请输入标签名称。</translation>
    </message>
</context>
<context>
    <name>PlaybackFileView</name>
    <message>
        <source>Recordings</source>
        <translation>录像</translation>
    </message>
</context>
<context>
    <name>PlaybackLockDetail</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>A maximum of 24 hours is allowed.</source>
        <translation>最多允许24小时。</translation>
    </message>
    <message>
        <source>The minimum recording length is 10 seconds.</source>
        <translation>录像最短为10秒。</translation>
    </message>
</context>
<context>
    <name>PlaybackLockFile</name>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Locked Recordings</source>
        <translation>锁定录像</translation>
    </message>
</context>
<context>
    <name>PlaybackPictureView</name>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>PlaybackPlayctrl</name>
    <message>
        <source>Layout</source>
        <translation>画面布局</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation>全部抓图</translation>
    </message>
    <message>
        <source>Start Locking</source>
        <translation>开始锁定</translation>
    </message>
    <message>
        <source>Default Tag</source>
        <translation>默认标签</translation>
    </message>
    <message>
        <source>Custom Tag</source>
        <translation>自定义标签</translation>
    </message>
    <message>
        <source>Motion Detection: Draw Area</source>
        <translation>移动侦测：绘制区域</translation>
    </message>
    <message>
        <source>Motion Detection: Full Screen</source>
        <translation>移动侦测：全屏</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Normal Playback</source>
        <translation>常规回放</translation>
    </message>
    <message>
        <source>Rewind by Frame</source>
        <translation>单帧后退</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Forward by Frame</source>
        <translation>单帧前进</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Synchronous Playback</source>
        <translation>同步回放</translation>
    </message>
    <message>
        <source>Stop Locking</source>
        <translation>停止锁定</translation>
    </message>
    <message>
        <source>Motion Detection: Finish Drawing</source>
        <translation>移动侦测：完成绘制</translation>
    </message>
</context>
<context>
    <name>PlaybackRightPanel</name>
    <message>
        <source>Recordings</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation>提前开始(秒)</translation>
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation>延后结束(秒)</translation>
    </message>
    <message>
        <source>Locked Recordings</source>
        <translation>锁定录像</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>PlaybackTagView</name>
    <message>
        <source>Please select a tag.</source>
        <translation>请选择一个标签。</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>PopAlarmList</name>
    <message>
        <source>Alarm Time: %1</source>
        <translation>报警时间：%1</translation>
    </message>
    <message>
        <source>Alarm Source: %1</source>
        <translation>报警源：%1</translation>
    </message>
    <message>
        <source>Alarm Type: %1</source>
        <translation>报警类型：%1</translation>
    </message>
    <message>
        <source>Alarm Level: %1</source>
        <translation>报警级别：%1</translation>
    </message>
</context>
<context>
    <name>PopInfo</name>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一条</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>View Task</source>
        <translation>查看任务</translation>
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation>操作成功。</translation>
    </message>
</context>
<context>
    <name>PrivilegeModel</name>
    <message>
        <source>User Permissions</source>
        <translation>用户权限</translation>
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>PtzTabs</name>
    <message>
        <source>Please select a preset.</source>
        <translation>请选择预置点。</translation>
    </message>
    <message>
        <source>Recorded Patrol</source>
        <translation>录制的巡航</translation>
    </message>
    <message>
        <source>Please select a valid patrol route.</source>
        <translation>请选择有效的巡航线路。</translation>
    </message>
    <message>
        <source>Patrol route recorded successfully.</source>
        <translation>巡航线路录制成功。</translation>
    </message>
    <message>
        <source>The patrol route number should not be greater than %1.</source>
        <translation>巡航路线数量不能超过 %1 条。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
</context>
<context>
    <name>RcdTypeComboBox</name>
    <message>
        <source>Normal Recording Playback</source>
        <translation>常规录像回放</translation>
    </message>
    <message>
        <source>Smart Recording Playback</source>
        <translation>智能录像回放</translation>
    </message>
    <message>
        <source>Event Recording Playback</source>
        <translation>事件录像回放</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Audio Detection</source>
        <translation>声音检测</translation>
    </message>
    <message>
        <source>VCA Recording Playback</source>
        <translation>智能分析录像回放</translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Cross Line Detection</source>
        <translation>越线检测</translation>
    </message>
    <message>
        <source>Intrusion Detection</source>
        <translation>区域入侵检测</translation>
    </message>
    <message>
        <source>Defocus Detection</source>
        <translation>虚焦检测</translation>
    </message>
    <message>
        <source>Scene Change</source>
        <translation>场景变更</translation>
    </message>
    <message>
        <source>Auto Tracking</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Object Left Behind</source>
        <translation>物品遗留</translation>
    </message>
    <message>
        <source>Object Removed</source>
        <translation>物品移除</translation>
    </message>
    <message>
        <source>Human Body Detection</source>
        <translation>人体检测</translation>
    </message>
</context>
<context>
    <name>RecPlanCopyTo</name>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select a record.</source>
        <translation>请选择一条记录。</translation>
    </message>
</context>
<context>
    <name>RecPlanEdit</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>编辑模板</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>Enable Plan</source>
        <translation>启用计划</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Work Day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>模板%1</translation>
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation>录像计划已修改，是否保存设置？</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>The date already exists.</source>
        <translation>该日期已存在。</translation>
    </message>
</context>
<context>
    <name>RecPlanForm</name>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Storage Capacity</source>
        <translation>存储容量</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>The recording schedule has been changed. Save the settings?</source>
        <translation>录像计划已修改，是否保存设置？</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
    <message>
        <source>Recording schedule copied: %1 succeeded, %2 failed.</source>
        <translation>录像计划复制完成：%1个成功，%2个失败。</translation>
    </message>
    <message>
        <source>The recording schedule could not be read.</source>
        <translation>无法读取录像计划。</translation>
    </message>
</context>
<context>
    <name>RecPlanTableViewEx</name>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>A maximum of 8 time periods is allowed.</source>
        <translation>最多允许8个时间段。</translation>
    </message>
    <message>
        <source>Please select related patrol resource for %1.</source>
        <translation>请为%1选择相关的轮巡资源。</translation>
    </message>
</context>
<context>
    <name>RecPlanTemplateRename</name>
    <message>
        <source>Rename Template</source>
        <translation>重命名模板</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
</context>
<context>
    <name>RecPlanTimeSection</name>
    <message>
        <source>Copy To:</source>
        <translation>复制到：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The start time of the %1 time period should be earlier than the end time.</source>
        <translation>第%1个时间段的开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>The %1 time period and the %2 time period overlap.</source>
        <translation>第%1个时间段与第%2个时间段重叠。</translation>
    </message>
</context>
<context>
    <name>RecordCut</name>
    <message>
        <source>Clip</source>
        <translation>剪辑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>下载速度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RecordDownload</name>
    <message>
        <source>Download Recording</source>
        <translation>下载录像</translation>
    </message>
    <message>
        <source>By File</source>
        <translation>按文件</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>By Tag</source>
        <translation>按标签</translation>
    </message>
    <message>
        <source>By Lock</source>
        <translation>按锁定</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Download Speed</source>
        <translation>下载速度</translation>
    </message>
    <message>
        <source>Top Speed</source>
        <translation>最快速度</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>普通速度</translation>
    </message>
    <message>
        <source>Remaining disk space</source>
        <translation>剩余磁盘空间</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Total Length</source>
        <translation>总时长</translation>
    </message>
    <message>
        <source>Recording Type</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>标签名称</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Start Before(s)</source>
        <translation>提前开始(秒)</translation>
    </message>
    <message>
        <source>Stop After(s)</source>
        <translation>延后结束(秒)</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Time Ranges</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Locked Recordings</source>
        <translation>锁定录像</translation>
    </message>
</context>
<context>
    <name>RecordDownloadDelegate</name>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>No Recording</source>
        <translation>无录像</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间：</translation>
    </message>
</context>
<context>
    <name>RecordKit</name>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>开始时间应早于结束时间。</translation>
    </message>
    <message>
        <source>Please search first.</source>
        <translation>请先查询。</translation>
    </message>
    <message>
        <source>An export is still running.</source>
        <translation>导出仍在进行中。</translation>
    </message>
</context>
<context>
    <name>ScenePlanPanel</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Scene sequence is already started.</source>
        <translation>场景轮巡已启动。</translation>
    </message>
    <message>
        <source>Failed to start scene sequence.</source>
        <translation>启动场景轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to pause scene sequence.</source>
        <translation>暂停场景轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to resume scene sequence.</source>
        <translation>恢复场景轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to stop scene sequence.</source>
        <translation>停止场景轮巡失败。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>No more scene sequence plans allowed.</source>
        <translation>场景轮巡计划已达上限。</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Cannot edit a scene sequence that is in use.</source>
        <translation>不能编辑正在使用的场景轮巡。</translation>
    </message>
    <message>
        <source>Cannot delete a scene sequence that is in use.</source>
        <translation>不能删除正在使用的场景轮巡。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>SearchEdit</name>
    <message>
        <source>Enter Keywords</source>
        <translation>输入关键字</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>SearchEditBox</name>
    <message>
        <source>Enter Keywords</source>
        <translation>输入关键字</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Enter Keywords</source>
        <translation>输入关键字</translation>
    </message>
</context>
<context>
    <name>SeqResInfoModelEx</name>
    <message>
        <source>Keyboard No.</source>
        <translation>键盘编号</translation>
    </message>
    <message>
        <source>Sequence Resouce</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Failed to save the settings to %1.</source>
        <translation>无法将设置保存到 %1。</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>View Sequence</source>
        <translation>视图轮巡</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Door Access Control</source>
        <translation>门禁控制</translation>
    </message>
    <message>
        <source>Signal Source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Scene Sequence</source>
        <translation>场景轮巡</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Not enough disk space: the pictures of the skin cannot be written to %1. The pictures shipped with the client are shown instead until there is space again.</source>
        <translation>磁盘空间不足：无法将皮肤图片写入%1。在磁盘有空间之前，将显示客户端自带的图片。</translation>
    </message>
</context>
<context>
    <name>SoundTextEdit</name>
    <message>
        <source>%1 to %2 characters, excluding %3</source>
        <translation>%1～%2个字符，不能包含%3</translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>The data folder cannot be used: %1.

Folder: %2</source>
        <translation>数据目录不可用：%1。

目录：%2</translation>
    </message>
    <message>
        <source>The store of logins and settings cannot be opened: %1.

File: %2

Nothing was changed. Free some disk space or check the folder&apos;s permissions, then start again.</source>
        <translation>无法打开登录信息与设置数据库：%1。

文件：%2

未做任何更改。请释放磁盘空间或检查该目录的权限，然后重新启动。</translation>
    </message>
    <message>
        <source>The store of logins and settings is damaged: %1.

File: %2</source>
        <translation>登录信息与设置数据库已损坏：%1。

文件：%2</translation>
    </message>
    <message>
        <source>The store of logins and settings is damaged and was set aside.

It was moved to: %1

The next start makes a new store; the old file stays there for recovery.</source>
        <translation>登录信息与设置数据库已损坏，已被移至别处。

移至：%1

下次启动时将新建数据库；原文件保留在该位置，以便恢复。</translation>
    </message>
    <message>
        <source>The site description is invalid: %1.

File: %2</source>
        <translation>站点描述文件无效：%1。

文件：%2</translation>
    </message>
    <message>
        <source>The key of the stored passwords cannot be used: %1.

File: %2

Restore the file from a backup: a new key would leave every stored password unreadable.</source>
        <translation>已存储密码的密钥不可用：%1。

文件：%2

请从备份中恢复该文件：新建密钥将导致所有已存储的密码无法读取。</translation>
    </message>
    <message>
        <source>The service could not be started: %1</source>
        <translation>服务无法启动：%1</translation>
    </message>
    <message>
        <source>A damaged store of logins and settings was set aside at an earlier start, and a new one was made.

The old file is at: %1</source>
        <translation>上次启动时，已损坏的登录信息与设置数据库已被移至别处，并已新建数据库。

原文件位于：%1</translation>
    </message>
    <message>
        <source>The imported configuration was not applied: %1.

File: %2</source>
        <translation>导入的配置未生效：%1。

文件：%2</translation>
    </message>
    <message>
        <source>A part of the client cannot be loaded: %1

Install the client again.</source>
        <translation>客户端的组件无法加载：%1

请重新安装客户端。</translation>
    </message>
</context>
<context>
    <name>StatusWindowHV</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SuperExportThread</name>
    <message>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>导出完成。</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
    <message>
        <source>%1 records could not be read; the file is incomplete.</source>
        <translation>%1条记录无法读取，文件不完整。</translation>
    </message>
</context>
<context>
    <name>SysConfigAlarm</name>
    <message>
        <source>Local Sound</source>
        <translation>本地声音</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Stop Playback After(s)</source>
        <translation>报警后回放时间(秒)</translation>
    </message>
    <message>
        <source>Start Playback Before(s)</source>
        <translation>报警前回放时间(秒)</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Motion Detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Tampering Alarm</source>
        <translation>遮挡报警</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>Other Alarm</source>
        <translation>其他报警</translation>
    </message>
    <message>
        <source>Repeat Times</source>
        <translation>重复次数</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Enable Alarm Sound</source>
        <translation>启用报警声音</translation>
    </message>
    <message>
        <source>Select Audio File</source>
        <translation>选择音频文件</translation>
    </message>
    <message>
        <source>Audio Files(*.wav)</source>
        <translation>音频文件(*.wav)</translation>
    </message>
</context>
<context>
    <name>SysConfigAttribute</name>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Library Name</source>
        <translation>库名称</translation>
    </message>
    <message>
        <source>Match Degree</source>
        <translation>相似度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>口罩</translation>
    </message>
    <message>
        <source>Mask </source>
        <translation>口罩 </translation>
    </message>
    <message>
        <source>Match Face Info Display</source>
        <translation>比对成功人脸信息显示</translation>
    </message>
    <message>
        <source>Not Match Face Info Display</source>
        <translation>比对失败人脸信息显示</translation>
    </message>
    <message>
        <source>Face Snapshot Info Display</source>
        <translation>人脸抓拍信息显示</translation>
    </message>
</context>
<context>
    <name>SysConfigDlg</name>
    <message>
        <source>System configurations saved successfully.</source>
        <translation>系统配置保存成功。</translation>
    </message>
    <message>
        <source>Failed to save system configurations.</source>
        <translation>系统配置保存失败。</translation>
    </message>
    <message>
        <source>Restore values to the defaults?</source>
        <translation>是否恢复默认值？</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>音视频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>业务</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Epidemic Control</source>
        <translation>防疫管控</translation>
    </message>
    <message>
        <source>Attribute Display</source>
        <translation>属性显示</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>The settings of this page could not be read.</source>
        <translation>无法读取本页的配置。</translation>
    </message>
    <message>
        <source>The system configurations could not be read; nothing was saved.</source>
        <translation>无法读取系统配置，未保存任何配置。</translation>
    </message>
    <message>
        <source>Saved, except the pages that could not be read: %1.</source>
        <translation>已保存，无法读取的页面除外：%1。</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3.</source>
        <translation>%1须在%2到%3之间。</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3 %4.</source>
        <translation>%1须在%2到%3 %4之间。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1“%2”：%3</translation>
    </message>
    <message>
        <source>It must be from %1 to %2.</source>
        <translation>须在%1到%2之间。</translation>
    </message>
    <message>
        <source>It must be from %1 to %2 %3.</source>
        <translation>须在%1到%2 %3之间。</translation>
    </message>
    <message>
        <source>The folder does not exist or cannot be written.</source>
        <translation>该文件夹不存在或无法写入。</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>路径过长。</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>配置分类</translation>
    </message>
</context>
<context>
    <name>SysConfigLog</name>
    <message>
        <source>10 Days</source>
        <translation>10 天</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 天</translation>
    </message>
    <message>
        <source>Permanent</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>Save Operation Log For</source>
        <translation>操作日志保存时间</translation>
    </message>
    <message>
        <source>Save Alarm Log For</source>
        <translation>报警日志保存时间</translation>
    </message>
</context>
<context>
    <name>SysConfigMail</name>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP服务器</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>加密方式</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Without encryption the password is sent to the server as plain text.</source>
        <translation>未加密时，密码将以明文发送到服务器。</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Recipient1</source>
        <translation>收件人1</translation>
    </message>
    <message>
        <source>Recipient2</source>
        <translation>收件人2</translation>
    </message>
    <message>
        <source>Recipient3</source>
        <translation>收件人3</translation>
    </message>
    <message>
        <source>Send Test Email</source>
        <translation>发送测试邮件</translation>
    </message>
    <message>
        <source>Enable Server Authentication</source>
        <translation>启用服务器认证</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>未更改</translation>
    </message>
    <message>
        <source>Please enter the SMTP server address.</source>
        <translation>请输入SMTP服务器地址。</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Please enter the recipient&apos;s address.</source>
        <translation>请输入收件人地址。</translation>
    </message>
    <message>
        <source>This is a test mail.</source>
        <translation>这是一封测试邮件。</translation>
    </message>
    <message>
        <source>Successfully sent mail to [%1].</source>
        <translation>已成功发送邮件至[%1]。</translation>
    </message>
    <message>
        <source>Failed to send mail to [%1].(%2)</source>
        <translation>发送邮件至[%1]失败。(%2)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an e-mail address (name@example.com).</source>
        <translation>%1：“%2”不是电子邮件地址（如 name@example.com）。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a server name or IP address.</source>
        <translation>%1：“%2”不是服务器名称或IP地址。</translation>
    </message>
    <message>
        <source>It is not an e-mail address (name@example.com).</source>
        <translation>不是电子邮件地址（如 name@example.com）。</translation>
    </message>
    <message>
        <source>It is not a server name or IP address.</source>
        <translation>不是服务器名称或IP地址。</translation>
    </message>
</context>
<context>
    <name>SysConfigPic</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Snapshot Mode</source>
        <translation>抓图模式</translation>
    </message>
    <message>
        <source>Continuous Snapshot Interval</source>
        <translation>连续抓图间隔</translation>
    </message>
    <message>
        <source>Continuous Snapshots</source>
        <translation>连续抓图张数</translation>
    </message>
    <message>
        <source>Snapshot Format</source>
        <translation>抓图格式</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Image Save Path</source>
        <translation>图片保存路径</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 pcs</source>
        <translation>%1 张</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>The path is too long. Please select a valid one.</source>
        <translation>路径过长，请重新选择。</translation>
    </message>
</context>
<context>
    <name>SysConfigPrevention</name>
    <message>
        <source>Temperature Unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
    <message>
        <source>Abnormal Temperature Threshold</source>
        <translation>异常温度阈值</translation>
    </message>
    <message>
        <source>Mask Detection</source>
        <translation>口罩检测</translation>
    </message>
    <message>
        <source>Abnormal Temperature Detection</source>
        <translation>异常温度检测</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Pop-up Alarm Window</source>
        <translation>弹出报警窗口</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
</context>
<context>
    <name>SysConfigRec</name>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Downloaded Recording</source>
        <translation>录像下载</translation>
    </message>
    <message>
        <source>Downloaded Recording Path</source>
        <translation>下载录像路径</translation>
    </message>
    <message>
        <source>Downloaded Recording Format</source>
        <translation>下载录像格式</translation>
    </message>
    <message>
        <source>Local Recording</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Local Recording Path</source>
        <translation>本地录像路径</translation>
    </message>
    <message>
        <source>Local Recording Format</source>
        <translation>本地录像格式</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>When HDD Full</source>
        <translation>硬盘满时</translation>
    </message>
    <message>
        <source>Recording Space</source>
        <translation>录像空间</translation>
    </message>
    <message>
        <source>GB [Total:</source>
        <translation>GB [总计：</translation>
    </message>
    <message>
        <source>G, Free:</source>
        <translation>G，剩余：</translation>
    </message>
    <message>
        <source>Recording File Size</source>
        <translation>录像文件大小</translation>
    </message>
    <message>
        <source>The path is too long. Please select a valid one.</source>
        <translation>路径过长，请重新选择。</translation>
    </message>
    <message>
        <source>Failed to update the free disk space.</source>
        <translation>更新磁盘剩余空间失败。</translation>
    </message>
    <message>
        <source>Insufficient recording space.</source>
        <translation>录像空间不足。</translation>
    </message>
    <message>
        <source>Failed to update the total disk space.</source>
        <translation>更新磁盘总空间失败。</translation>
    </message>
    <message>
        <source>Recording files in %1 already occupy %2 GB. Please set at least %3 GB recording space.</source>
        <translation>%1 中的录像文件已占用 %2 GB，请设置至少 %3 GB 的录像空间。</translation>
    </message>
    <message>
        <source>The set storage space exceeds the space available (%1G).</source>
        <translation>设置的存储空间超过了可用空间(%1G)。</translation>
    </message>
    <message>
        <source>Changing the storage path will affect ongoing recording tasks. Continue?</source>
        <translation>修改存储路径将影响正在进行的录像任务，是否继续？</translation>
    </message>
    <message>
        <source>Recording Space set to %1 GB for the new folder.</source>
        <translation>已按新文件夹将录像空间设为 %1 GB。</translation>
    </message>
</context>
<context>
    <name>SysConfigService</name>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Enable Auto Time Sync</source>
        <translation>启用自动校时</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>12 Hours</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>The device will sync time with your PC. Continue?</source>
        <translation>设备将与本机同步时间，是否继续？</translation>
    </message>
</context>
<context>
    <name>SysConfigStart</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enable Auto Login to %1</source>
        <translation>启用自动登录%1</translation>
    </message>
    <message>
        <source>Enable Auto Login to Windows</source>
        <translation>启用自动登录操作系统</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>未更改</translation>
    </message>
    <message>
        <source>Please enter the username.</source>
        <translation>请输入用户名。</translation>
    </message>
</context>
<context>
    <name>SysConfigVideo</name>
    <message>
        <source>Processing Mode</source>
        <translation>处理模式</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Adapt to Screen Layout</source>
        <translation>根据画面分割自适应</translation>
    </message>
    <message>
        <source>Use Default Stream Type</source>
        <translation>使用默认码流类型</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Stream Transmission Protocol</source>
        <translation>码流传输协议</translation>
    </message>
    <message>
        <source>Stream Transmission Policy</source>
        <translation>码流传输策略</translation>
    </message>
    <message>
        <source>Note: The changed Display Mode takes effect after the program restarts.</source>
        <translation>注意：修改的显示模式在程序重启后生效。</translation>
    </message>
    <message>
        <source>Play Main Stream in Maximized Live View Window</source>
        <translation>预览窗口最大化时播放主码流</translation>
    </message>
    <message>
        <source>Enable Short PTZ Control</source>
        <translation>启用短按云台控制</translation>
    </message>
    <message>
        <source>Enable VCA Rule</source>
        <translation>启用智能规则</translation>
    </message>
    <message>
        <source>Enable GPU Mode</source>
        <translation>启用GPU模式</translation>
    </message>
    <message>
        <source>Real Time Priority</source>
        <translation>实时优先</translation>
    </message>
    <message>
        <source>Fluency Priority</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>Ultra-Low Delay</source>
        <translation>超低延时</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>高画质</translation>
    </message>
    <message>
        <source>Normal Quality</source>
        <translation>普通画质</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Forwarding First</source>
        <translation>转发优先</translation>
    </message>
    <message>
        <source>Direct Connection First</source>
        <translation>直连优先</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三码流</translation>
    </message>
</context>
<context>
    <name>TableViewEx</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Access Web Page</source>
        <translation>访问Web页面</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>Task Management</source>
        <translation>任务管理</translation>
    </message>
    <message>
        <source>Recording Download</source>
        <translation>录像下载</translation>
    </message>
    <message>
        <source>Batch Configuration</source>
        <translation>批量配置</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Downloading (%1)</source>
        <translation>下载中 (%1)</translation>
    </message>
    <message>
        <source>Waiting (%1)</source>
        <translation>等待中 (%1)</translation>
    </message>
    <message>
        <source>Stopped (%1)</source>
        <translation>已停止 (%1)</translation>
    </message>
    <message>
        <source>Completed (%1)</source>
        <translation>已完成 (%1)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Started to configure recording schedules.</source>
        <translation>开始配置录像计划。</translation>
    </message>
    <message>
        <source>Recording download(%1) stopped.</source>
        <translation>录像下载(%1)已停止。</translation>
    </message>
    <message>
        <source>Recording download(%1) completed.</source>
        <translation>录像下载(%1)已完成。</translation>
    </message>
    <message>
        <source>Recording download(%1) failed: %2</source>
        <translation>录像下载(%1)失败：%2</translation>
    </message>
    <message>
        <source>A recording download task is created(%1).</source>
        <translation>已创建录像下载任务(%1)。</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>成功。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>停止下载</translation>
    </message>
    <message>
        <source>Failed to open.</source>
        <translation>打开失败。</translation>
    </message>
    <message>
        <source>Please select at least one record.</source>
        <translation>请至少选择一条记录。</translation>
    </message>
    <message>
        <source>Downloads of the last run are listed as stopped (%1).</source>
        <translation>上次运行的录像下载已列为已停止（%1）。</translation>
    </message>
</context>
<context>
    <name>TemperatureEdit</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
</context>
<context>
    <name>TemplateDlg</name>
    <message>
        <source>Template Info</source>
        <translation>模板信息</translation>
    </message>
    <message>
        <source>Configuration succeeded</source>
        <translation>配置成功</translation>
    </message>
</context>
<context>
    <name>TextCheck</name>
    <message>
        <source>%1 cannot contain control or text-direction characters (%2).</source>
        <translation>%1不能包含控制字符或文字方向字符（%2）。</translation>
    </message>
</context>
<context>
    <name>TreePanel</name>
    <message>
        <source>Please select at least one channel.</source>
        <translation>请至少选择一个通道。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>TxtErrCode</name>
    <message>
        <source>Failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>Invalid parameter.</source>
        <translation>参数无效。</translation>
    </message>
    <message>
        <source>System failed.</source>
        <translation>系统错误。</translation>
    </message>
    <message>
        <source>Function not supported.</source>
        <translation>不支持该功能。</translation>
    </message>
    <message>
        <source>Insufficient memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>I/O failed.</source>
        <translation>I/O操作失败。</translation>
    </message>
    <message>
        <source>The name already exists.</source>
        <translation>名称已存在。</translation>
    </message>
    <message>
        <source>Object not found.</source>
        <translation>对象不存在。</translation>
    </message>
    <message>
        <source>Timeout.</source>
        <translation>超时。</translation>
    </message>
    <message>
        <source>Not match.</source>
        <translation>不匹配。</translation>
    </message>
    <message>
        <source>The task is being processed.</source>
        <translation>任务正在处理中。</translation>
    </message>
    <message>
        <source>Each process allows only one user to log in.</source>
        <translation>每个进程只允许一个用户登录。</translation>
    </message>
    <message>
        <source>Server busy.</source>
        <translation>服务器繁忙。</translation>
    </message>
    <message>
        <source>Range exceeded.</source>
        <translation>超出范围。</translation>
    </message>
    <message>
        <source>Storage in MJPEG and JPEG format is not supported. Please check the video compression format.</source>
        <translation>不支持MJPEG和JPEG格式存储，请检查视频编码格式。</translation>
    </message>
    <message>
        <source>No more channels are allowed.</source>
        <translation>通道数已达上限。</translation>
    </message>
    <message>
        <source>Please select one video channel.</source>
        <translation>请选择一个视频通道。</translation>
    </message>
    <message>
        <source>No more decoding channels are allowed.</source>
        <translation>解码通道数已达上限。</translation>
    </message>
    <message>
        <source>No more devices are allowed.</source>
        <translation>设备数已达上限。</translation>
    </message>
    <message>
        <source>Failed to connect to database.</source>
        <translation>连接数据库失败。</translation>
    </message>
    <message>
        <source>Failed to operate database.</source>
        <translation>数据库操作失败。</translation>
    </message>
    <message>
        <source>Auto submitting mode.</source>
        <translation>自动提交模式。</translation>
    </message>
    <message>
        <source>Database operation exception.</source>
        <translation>数据库操作异常。</translation>
    </message>
    <message>
        <source>SDK initialization failed.</source>
        <translation>SDK初始化失败。</translation>
    </message>
    <message>
        <source>Failed to call SOAP.</source>
        <translation>调用SOAP失败。</translation>
    </message>
    <message>
        <source>Invalid device capability format.</source>
        <translation>设备能力集格式无效。</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>已断开连接。</translation>
    </message>
    <message>
        <source>Invalid device serial code.</source>
        <translation>设备序列号无效。</translation>
    </message>
    <message>
        <source>Device serial code expired.</source>
        <translation>设备序列号已过期。</translation>
    </message>
    <message>
        <source>Incorrect device password.</source>
        <translation>设备密码错误。</translation>
    </message>
    <message>
        <source>Device IP conflict.</source>
        <translation>设备IP冲突。</translation>
    </message>
    <message>
        <source>Configuration not modified.</source>
        <translation>配置未修改。</translation>
    </message>
    <message>
        <source>The content of the protocol is invalid.</source>
        <translation>协议内容无效。</translation>
    </message>
    <message>
        <source>The preset does not exist.</source>
        <translation>预置点不存在。</translation>
    </message>
    <message>
        <source>The camera does not exist.</source>
        <translation>摄像机不存在。</translation>
    </message>
    <message>
        <source>Camera offline.</source>
        <translation>摄像机离线。</translation>
    </message>
    <message>
        <source>The camera is not a PTZ camera and you cannot add a preset.</source>
        <translation>该摄像机不是云台摄像机，无法添加预置点。</translation>
    </message>
    <message>
        <source>Bandwidth not enough.</source>
        <translation>带宽不足。</translation>
    </message>
    <message>
        <source>The user is offline.</source>
        <translation>用户已离线。</translation>
    </message>
    <message>
        <source>Encoding capability not supported.</source>
        <translation>不支持该编码能力。</translation>
    </message>
    <message>
        <source>You do not have device or operate permission.</source>
        <translation>您没有设备权限或操作权限。</translation>
    </message>
    <message>
        <source>The view name already exists.</source>
        <translation>视图名称已存在。</translation>
    </message>
    <message>
        <source>The emap name already exists.</source>
        <translation>电子地图名称已存在。</translation>
    </message>
    <message>
        <source>The hot spot already exists.</source>
        <translation>热点已存在。</translation>
    </message>
    <message>
        <source>The hot zone name already exists.</source>
        <translation>热区名称已存在。</translation>
    </message>
    <message>
        <source>The device name already exists.</source>
        <translation>设备名称已存在。</translation>
    </message>
    <message>
        <source>The IP address already exists.</source>
        <translation>IP地址已存在。</translation>
    </message>
    <message>
        <source>The device has been deleted.</source>
        <translation>设备已被删除。</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>连接服务器失败。</translation>
    </message>
    <message>
        <source>The device name has already been registered.</source>
        <translation>设备名称已被注册。</translation>
    </message>
    <message>
        <source>The register code does not exist.</source>
        <translation>注册码不存在。</translation>
    </message>
    <message>
        <source>The device has already been registered.</source>
        <translation>设备已注册。</translation>
    </message>
    <message>
        <source>The device has not been registered.</source>
        <translation>设备未注册。</translation>
    </message>
    <message>
        <source>Failed to connect to the SMTP server. Please check server settings.</source>
        <translation>连接SMTP服务器失败，请检查服务器设置。</translation>
    </message>
    <message>
        <source>Failed to authenticate on the SMTP server. Please check the username or password.</source>
        <translation>SMTP服务器认证失败，请检查用户名或密码。</translation>
    </message>
    <message>
        <source>Failed to send the email. Please check the recipient&apos;s address.</source>
        <translation>发送邮件失败，请检查收件人地址。</translation>
    </message>
    <message>
        <source>The decoding channel is already in use.</source>
        <translation>解码通道已被占用。</translation>
    </message>
    <message>
        <source>Channel occupied.</source>
        <translation>通道已被占用。</translation>
    </message>
    <message>
        <source>Failed to set layout.</source>
        <translation>设置布局失败。</translation>
    </message>
    <message>
        <source>Channel is not bound.</source>
        <translation>通道未绑定。</translation>
    </message>
    <message>
        <source>Cascade splice not supported.</source>
        <translation>不支持级联拼接。</translation>
    </message>
    <message>
        <source>Failed to set splice.</source>
        <translation>设置拼接失败。</translation>
    </message>
    <message>
        <source>Cannot share with yourself.</source>
        <translation>不能分享给自己。</translation>
    </message>
    <message>
        <source>Invalid keyboard number for the camera.</source>
        <translation>摄像机的键盘编号无效。</translation>
    </message>
    <message>
        <source>Invalid keyboard number for the decoder.</source>
        <translation>解码器的键盘编号无效。</translation>
    </message>
    <message>
        <source>Invalid keyboard number for the window.</source>
        <translation>窗口的键盘编号无效。</translation>
    </message>
    <message>
        <source>Invalid window number. </source>
        <translation>窗口编号无效。</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>Decoding device offline.</source>
        <translation>解码设备离线。</translation>
    </message>
    <message>
        <source>User has been locked.</source>
        <translation>用户已被锁定。</translation>
    </message>
    <message>
        <source>You are not allowed to log in during this period. Please contact admin.</source>
        <translation>当前时段不允许登录，请联系管理员。</translation>
    </message>
    <message>
        <source>Login failed. Please change the password into a strong one locally and try again.</source>
        <translation>登录失败，请在本地将密码修改为强密码后重试。</translation>
    </message>
    <message>
        <source>Login failed. Please contact admin to set a strong password and then try again.</source>
        <translation>登录失败，请联系管理员设置强密码后重试。</translation>
    </message>
    <message>
        <source>Your IP address is on the blacklist. Please contact admin.</source>
        <translation>您的IP地址在黑名单中，请联系管理员。</translation>
    </message>
    <message>
        <source>The number of images reached the upper limit.</source>
        <translation>图片数量已达上限。</translation>
    </message>
    <message>
        <source>The root map already exists.</source>
        <translation>根地图已存在。</translation>
    </message>
    <message>
        <source>Register code already exists.</source>
        <translation>注册码已存在。</translation>
    </message>
    <message>
        <source>Failed to export.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>The cache queue is full.</source>
        <translation>缓存队列已满。</translation>
    </message>
    <message>
        <source>Recording saved.</source>
        <translation>录像已保存。</translation>
    </message>
    <message>
        <source>Recording already opened.</source>
        <translation>录像已打开。</translation>
    </message>
    <message>
        <source>The snapshot format is not supported.</source>
        <translation>不支持该抓图格式。</translation>
    </message>
    <message>
        <source>Not enough disk space.</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message>
        <source>Single snapshot failed.</source>
        <translation>单张抓图失败。</translation>
    </message>
    <message>
        <source>Playback ended abnormally.</source>
        <translation>回放异常结束。</translation>
    </message>
    <message>
        <source>Playback ended.</source>
        <translation>回放结束。</translation>
    </message>
    <message>
        <source>No more playback/download allowed.</source>
        <translation>回放/下载路数已达上限。</translation>
    </message>
    <message>
        <source>The device does not support smart playback.</source>
        <translation>设备不支持智能回放。</translation>
    </message>
    <message>
        <source>The person does not exist.</source>
        <translation>人员不存在。</translation>
    </message>
    <message>
        <source>The person already exists.</source>
        <translation>人员已存在。</translation>
    </message>
    <message>
        <source>The card already exists.</source>
        <translation>卡片已存在。</translation>
    </message>
    <message>
        <source>The card does not exist.</source>
        <translation>卡片不存在。</translation>
    </message>
    <message>
        <source>The number of cards reached the upper limit.</source>
        <translation>卡片数量已达上限。</translation>
    </message>
    <message>
        <source>The permission group has been assigned and cannot be deleted.</source>
        <translation>权限组已被分配，无法删除。</translation>
    </message>
    <message>
        <source>The visitor is already on the blacklist.</source>
        <translation>访客已在黑名单中。</translation>
    </message>
    <message>
        <source>The visitor is on the blacklist and cannot be added.</source>
        <translation>访客在黑名单中，无法添加。</translation>
    </message>
    <message>
        <source>Alarm-triggered video is playing on video wall.</source>
        <translation>报警联动视频正在电视墙上播放。</translation>
    </message>
    <message>
        <source>Switching video wall scene.</source>
        <translation>正在切换电视墙场景。</translation>
    </message>
    <message>
        <source>No more scenes allowed.</source>
        <translation>场景数已达上限。</translation>
    </message>
    <message>
        <source>Sequence resource is playing on video wall.</source>
        <translation>轮巡资源正在电视墙上播放。</translation>
    </message>
    <message>
        <source>Please open window(s) first.</source>
        <translation>请先开窗。</translation>
    </message>
    <message>
        <source>Failure. Too many windows overlap.</source>
        <translation>失败，窗口重叠过多。</translation>
    </message>
    <message>
        <source>You are using a temporary password. Please change it on the Web client first.</source>
        <translation>您正在使用临时密码，请先在Web客户端修改密码。</translation>
    </message>
    <message>
        <source>Temporary password is usable on LAN only.</source>
        <translation>临时密码仅限局域网内使用。</translation>
    </message>
    <message>
        <source>The image size exceeded the limit.</source>
        <translation>图片大小超出限制。</translation>
    </message>
    <message>
        <source>No member in this face library.</source>
        <translation>该人脸库中没有成员。</translation>
    </message>
    <message>
        <source>No more libraries allowed.</source>
        <translation>库数量已达上限。</translation>
    </message>
    <message>
        <source>No more monitoring tasks allowed.</source>
        <translation>布控任务数已达上限。</translation>
    </message>
    <message>
        <source>No more members allowed in this library.</source>
        <translation>该库成员数已达上限。</translation>
    </message>
    <message>
        <source>Empty ID number.</source>
        <translation>证件号码为空。</translation>
    </message>
    <message>
        <source>The ID number already exists.</source>
        <translation>证件号码已存在。</translation>
    </message>
    <message>
        <source>Invalid ID number.</source>
        <translation>证件号码无效。</translation>
    </message>
    <message>
        <source>ID No. length exceeds the upper limit.</source>
        <translation>证件号码长度超出上限。</translation>
    </message>
    <message>
        <source>Empty No.</source>
        <translation>编号为空。</translation>
    </message>
    <message>
        <source>Invalid No.</source>
        <translation>编号无效。</translation>
    </message>
    <message>
        <source>No. length exceeds the upper limit.</source>
        <translation>编号长度超出上限。</translation>
    </message>
    <message>
        <source>Remarks length exceeds the upper limit.</source>
        <translation>备注长度超出上限。</translation>
    </message>
    <message>
        <source>The versions of face recognition algorithm do not match.</source>
        <translation>人脸识别算法版本不匹配。</translation>
    </message>
    <message>
        <source>The face library is in use by a monitoring task.</source>
        <translation>人脸库正被布控任务使用。</translation>
    </message>
    <message>
        <source>The camera is in use by a monitoring task.</source>
        <translation>摄像机正被布控任务使用。</translation>
    </message>
    <message>
        <source>GA/T1400 offline.</source>
        <translation>GA/T1400离线。</translation>
    </message>
    <message>
        <source>A monitoring task is being activated on another client. Please try again later.</source>
        <translation>其他客户端正在启用布控任务，请稍后再试。</translation>
    </message>
    <message>
        <source>The selected monitoring device is already in use.</source>
        <translation>所选布控设备已被使用。</translation>
    </message>
    <message>
        <source>The number of face libraries has reached the upper limit on the selected monitoring device.</source>
        <translation>所选布控设备上的人脸库数量已达上限。</translation>
    </message>
    <message>
        <source>The number of faces has reached the upper limit on the selected monitoring device.</source>
        <translation>所选布控设备上的人脸数量已达上限。</translation>
    </message>
    <message>
        <source>The smart bar is not in position on the selected device.</source>
        <translation>所选设备上的智能棒不在位。</translation>
    </message>
    <message>
        <source>Not connected to the selected device&apos;s Video&amp;Image Database.</source>
        <translation>未连接到所选设备的视图库。</translation>
    </message>
    <message>
        <source>Face monitoring task not exist.</source>
        <translation>人脸布控任务不存在。</translation>
    </message>
    <message>
        <source>Face recognition alarm record not exist.</source>
        <translation>人脸识别报警记录不存在。</translation>
    </message>
    <message>
        <source>Failed to obtain face snapshot.</source>
        <translation>获取人脸抓拍图失败。</translation>
    </message>
    <message>
        <source>Vehicle monitoring task not exist.</source>
        <translation>车辆布控任务不存在。</translation>
    </message>
    <message>
        <source>Vehicle record not exist.</source>
        <translation>车辆记录不存在。</translation>
    </message>
    <message>
        <source>Monitoring task is not enabled.</source>
        <translation>布控任务未启用。</translation>
    </message>
    <message>
        <source>In use for monitoring.</source>
        <translation>正在用于布控。</translation>
    </message>
    <message>
        <source>Invalid image format. Only JPG is allowed.</source>
        <translation>图片格式无效，仅支持JPG。</translation>
    </message>
    <message>
        <source>Abnormal snapshot storage.</source>
        <translation>抓图存储异常。</translation>
    </message>
    <message>
        <source>Failed to obtain snapshot or encountered an error.</source>
        <translation>获取抓图失败或发生错误。</translation>
    </message>
    <message>
        <source>No image.</source>
        <translation>无图片。</translation>
    </message>
    <message>
        <source>Please select devices that use the same image protocol.</source>
        <translation>请选择使用相同图像协议的设备。</translation>
    </message>
    <message>
        <source>Failed to clear the library. Some members are in use for monitoring. Please cancel monitoring first.</source>
        <translation>清空库失败，部分成员正在布控中，请先撤销布控。</translation>
    </message>
    <message>
        <source>The sequence resource has no video channels that can be played on the current video wall.</source>
        <translation>该轮巡资源中没有可在当前电视墙上播放的视频通道。</translation>
    </message>
    <message>
        <source>Please select a video channel of the NVR on which the decoding card is installed.</source>
        <translation>请选择已安装解码卡的NVR的视频通道。</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>名称为空。</translation>
    </message>
    <message>
        <source>Name length exceeds the upper limit.</source>
        <translation>名称长度超出上限。</translation>
    </message>
    <message>
        <source>Invalid IC card number.</source>
        <translation>IC卡号无效。</translation>
    </message>
    <message>
        <source>The IC card number cannot exceed 20 characters.</source>
        <translation>IC卡号不能超过20个字符。</translation>
    </message>
    <message>
        <source>Invalid date of birth.</source>
        <translation>出生日期无效。</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>初始化失败。</translation>
    </message>
    <message>
        <source>Face detection failed.</source>
        <translation>人脸检测失败。</translation>
    </message>
    <message>
        <source>No face detected in the image.</source>
        <translation>图片中未检测到人脸。</translation>
    </message>
    <message>
        <source>Failed to decode JPEG image.</source>
        <translation>JPEG图片解码失败。</translation>
    </message>
    <message>
        <source>Low image quality.</source>
        <translation>图片质量过低。</translation>
    </message>
    <message>
        <source>Failed to resize image.</source>
        <translation>调整图片尺寸失败。</translation>
    </message>
    <message>
        <source>Intelligent function is not enabled.</source>
        <translation>智能功能未启用。</translation>
    </message>
    <message>
        <source>The imported image is too small.</source>
        <translation>导入的图片过小。</translation>
    </message>
    <message>
        <source>Failed to create face library.</source>
        <translation>创建人脸库失败。</translation>
    </message>
    <message>
        <source>Failed to create monitoring task.</source>
        <translation>创建布控任务失败。</translation>
    </message>
    <message>
        <source>The imported image is too large.</source>
        <translation>导入的图片过大。</translation>
    </message>
    <message>
        <source>The resolution of an imported image exceeds 1920*1080.</source>
        <translation>导入图片的分辨率超过1920*1080。</translation>
    </message>
    <message>
        <source>Image not exist.</source>
        <translation>图片不存在。</translation>
    </message>
    <message>
        <source>The total number of faces has reached the upper limit.</source>
        <translation>人脸总数已达上限。</translation>
    </message>
    <message>
        <source>The smart bar version does not match the device.</source>
        <translation>智能棒版本与设备不匹配。</translation>
    </message>
    <message>
        <source>Invalid ID number for imported face library member.</source>
        <translation>导入的人脸库成员证件号码无效。</translation>
    </message>
    <message>
        <source>Invalid image format for imported face library member.</source>
        <translation>导入的人脸库成员图片格式无效。</translation>
    </message>
    <message>
        <source>Channel&apos;s monitoring capability reached the upper limit.</source>
        <translation>通道布控能力已达上限。</translation>
    </message>
    <message>
        <source>Face library is in use on another client.</source>
        <translation>人脸库正在其他客户端上使用。</translation>
    </message>
    <message>
        <source>Face library files are being updated.</source>
        <translation>人脸库文件正在更新。</translation>
    </message>
    <message>
        <source>JSON deserialization failed.</source>
        <translation>JSON反序列化失败。</translation>
    </message>
    <message>
        <source>Base64 decode failed.</source>
        <translation>Base64解码失败。</translation>
    </message>
    <message>
        <source>The size of encoded face image does not match the received.</source>
        <translation>编码的人脸图片大小与接收到的不一致。</translation>
    </message>
    <message>
        <source>An error has occurred. Video will resume in a few seconds.</source>
        <translation>发生错误，视频将在几秒后恢复。</translation>
    </message>
    <message>
        <source>An error has occurred.</source>
        <translation>发生错误。</translation>
    </message>
    <message>
        <source>Failed to play scrambled video.</source>
        <translation>播放加扰视频失败。</translation>
    </message>
    <message>
        <source>Neither an image nor an IC card number exists.</source>
        <translation>既无图片也无IC卡号。</translation>
    </message>
    <message>
        <source>Operation failed.</source>
        <translation>操作失败。</translation>
    </message>
    <message>
        <source>Device stream full.</source>
        <translation>设备码流已满。</translation>
    </message>
    <message>
        <source>No more stream is allowed or the stream type is not enabled in the device.</source>
        <translation>码流路数已达上限，或设备未启用该码流类型。</translation>
    </message>
    <message>
        <source>Device stream terminated.</source>
        <translation>设备码流已中断。</translation>
    </message>
    <message>
        <source>The device stream does not exist.</source>
        <translation>设备码流不存在。</translation>
    </message>
    <message>
        <source>User password has been modified.</source>
        <translation>用户密码已被修改。</translation>
    </message>
    <message>
        <source>User has been deleted.</source>
        <translation>用户已被删除。</translation>
    </message>
    <message>
        <source>User mode changed.</source>
        <translation>用户模式已变更。</translation>
    </message>
    <message>
        <source>Failed to obtain file/folder status.</source>
        <translation>获取文件/文件夹状态失败。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>User has not been authorized.</source>
        <translation>用户未获授权。</translation>
    </message>
    <message>
        <source>The number of users reached the upper limit.</source>
        <translation>用户数量已达上限。</translation>
    </message>
    <message>
        <source>The user does not exist.</source>
        <translation>用户不存在。</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <source>User failed to keep alive.</source>
        <translation>用户保活失败。</translation>
    </message>
    <message>
        <source>SDK not initialized.</source>
        <translation>SDK未初始化。</translation>
    </message>
    <message>
        <source>SDK has been initialized.</source>
        <translation>SDK已初始化。</translation>
    </message>
    <message>
        <source>Failed to create thread.</source>
        <translation>创建线程失败。</translation>
    </message>
    <message>
        <source>Buffer for receiving data is too small.</source>
        <translation>接收数据的缓冲区过小。</translation>
    </message>
    <message>
        <source>Failed to create listening socket.</source>
        <translation>创建监听套接字失败。</translation>
    </message>
    <message>
        <source>Cannot subscribe more.</source>
        <translation>订阅数已达上限。</translation>
    </message>
    <message>
        <source>Failed to send request.</source>
        <translation>发送请求失败。</translation>
    </message>
    <message>
        <source>Request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>Only admin can upgrade.</source>
        <translation>仅管理员可以升级。</translation>
    </message>
    <message>
        <source>Upgrade has not been started yet.</source>
        <translation>升级尚未开始。</translation>
    </message>
    <message>
        <source>Upgrade in process.</source>
        <translation>正在升级。</translation>
    </message>
    <message>
        <source>Insufficient memory for upgrade.</source>
        <translation>内存不足，无法升级。</translation>
    </message>
    <message>
        <source>Error occurred when opening image file.</source>
        <translation>打开镜像文件时出错。</translation>
    </message>
    <message>
        <source>FLASH upgrade error.</source>
        <translation>FLASH升级错误。</translation>
    </message>
    <message>
        <source>Cannot load multiple upgrade processes simultaneously.</source>
        <translation>不能同时加载多个升级进程。</translation>
    </message>
    <message>
        <source>Upgrade timed out.</source>
        <translation>升级超时。</translation>
    </message>
    <message>
        <source>IP address conflict.</source>
        <translation>IP地址冲突。</translation>
    </message>
    <message>
        <source>Invalid configuration file.</source>
        <translation>配置文件无效。</translation>
    </message>
    <message>
        <source>No more audio service allowed.</source>
        <translation>音频服务路数已达上限。</translation>
    </message>
    <message>
        <source>The route is in use and cannot be deleted.</source>
        <translation>该路线正在使用，无法删除。</translation>
    </message>
    <message>
        <source>The serial port mode does not match.</source>
        <translation>串口模式不匹配。</translation>
    </message>
    <message>
        <source>The route does not exist.</source>
        <translation>路线不存在。</translation>
    </message>
    <message>
        <source>The number of actions in mode route reached the upper limit.</source>
        <translation>模式路线中的动作数已达上限。</translation>
    </message>
    <message>
        <source>Network error.</source>
        <translation>网络错误。</translation>
    </message>
    <message>
        <source>User already logged in.</source>
        <translation>用户已登录。</translation>
    </message>
    <message>
        <source>Authorization failed.</source>
        <translation>授权失败。</translation>
    </message>
    <message>
        <source>Invalid IP.</source>
        <translation>IP无效。</translation>
    </message>
    <message>
        <source>Task full.</source>
        <translation>任务已满。</translation>
    </message>
    <message>
        <source>Stop when storage is full.</source>
        <translation>存储满时停止。</translation>
    </message>
    <message>
        <source>Read/write failed.</source>
        <translation>读写失败。</translation>
    </message>
    <message>
        <source>Service unavailable.</source>
        <translation>服务不可用。</translation>
    </message>
    <message>
        <source>Service stopped.</source>
        <translation>服务已停止。</translation>
    </message>
    <message>
        <source>Service running.</source>
        <translation>服务运行中。</translation>
    </message>
    <message>
        <source>Port conflict.</source>
        <translation>端口冲突。</translation>
    </message>
    <message>
        <source>The code already exists.</source>
        <translation>编码已存在。</translation>
    </message>
    <message>
        <source>Device upgrade failed because the version number does not match.</source>
        <translation>设备升级失败：版本号不匹配。</translation>
    </message>
    <message>
        <source>Device upgrade failed because device type does not match.</source>
        <translation>设备升级失败：设备类型不匹配。</translation>
    </message>
    <message>
        <source>Device upgrade failed possibly because memory application failed.</source>
        <translation>设备升级失败，可能是内存申请失败。</translation>
    </message>
    <message>
        <source>Live video established.</source>
        <translation>实时视频已建立。</translation>
    </message>
    <message>
        <source>Media stream not ready.</source>
        <translation>媒体流未就绪。</translation>
    </message>
    <message>
        <source>Resource required by live video has been occupied.</source>
        <translation>实时预览所需资源已被占用。</translation>
    </message>
    <message>
        <source>Failed to set the preset.</source>
        <translation>设置预置点失败。</translation>
    </message>
    <message>
        <source>Failed to query presets.</source>
        <translation>查询预置点失败。</translation>
    </message>
    <message>
        <source>Invalid preset.</source>
        <translation>预置点无效。</translation>
    </message>
    <message>
        <source>Failed to operate the PTZ.</source>
        <translation>云台操作失败。</translation>
    </message>
    <message>
        <source>You do not have permission.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Username already exists.</source>
        <translation>用户名已存在。</translation>
    </message>
    <message>
        <source>No write permission for the network disk.</source>
        <translation>没有网络硬盘的写入权限。</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <source>Network Disconnected.</source>
        <translation>网络已断开。</translation>
    </message>
    <message>
        <source>No more broadcast service allowed.</source>
        <translation>广播服务路数已达上限。</translation>
    </message>
    <message>
        <source>Audio channel occupied.</source>
        <translation>音频通道已被占用。</translation>
    </message>
    <message>
        <source>The preset is in use by auto guard. Please disable auto guard first.</source>
        <translation>预置点正被守望使用，请先关闭守望。</translation>
    </message>
    <message>
        <source>The patrol route is in use by auto guard. Please disable auto guard first.</source>
        <translation>巡航路线正被守望使用，请先关闭守望。</translation>
    </message>
    <message>
        <source>Failed to start recording route.</source>
        <translation>开始记录巡迹失败。</translation>
    </message>
    <message>
        <source>Failed to end recording route.</source>
        <translation>结束记录巡迹失败。</translation>
    </message>
    <message>
        <source>Failed to search the patrol route.</source>
        <translation>查询巡航路线失败。</translation>
    </message>
    <message>
        <source>Failed to set the patrol route.</source>
        <translation>设置巡航路线失败。</translation>
    </message>
    <message>
        <source>The set presets are not continuous.</source>
        <translation>所设预置点不连续。</translation>
    </message>
    <message>
        <source>The preset is in use by a route and cannot be deleted.</source>
        <translation>预置点正被巡航路线使用，无法删除。</translation>
    </message>
    <message>
        <source>The PTZ is in use.</source>
        <translation>云台正在被使用。</translation>
    </message>
    <message>
        <source>The function is not supported.</source>
        <translation>不支持该功能。</translation>
    </message>
    <message>
        <source>Insufficient bandwidth to receive streams.</source>
        <translation>接收码流的带宽不足。</translation>
    </message>
    <message>
        <source>Insufficient bandwidth to send streams.</source>
        <translation>发送码流的带宽不足。</translation>
    </message>
    <message>
        <source>Login timed out.</source>
        <translation>登录超时。</translation>
    </message>
    <message>
        <source>P2P access failed. Please contact technical support.</source>
        <translation>P2P访问失败，请联系技术支持。</translation>
    </message>
    <message>
        <source>Unsupported encoding format. Please check camera settings.</source>
        <translation>不支持的编码格式，请检查摄像机设置。</translation>
    </message>
    <message>
        <source>No more windows allowed for the output channel.</source>
        <translation>该输出通道的窗口数已达上限。</translation>
    </message>
    <message>
        <source>Port usage is incorrect. Please change it into Screen Control on the device Web interface</source>
        <translation>端口用途不正确，请在设备Web界面将其改为大屏控制</translation>
    </message>
    <message>
        <source>Unsupported display device</source>
        <translation>不支持的显示设备</translation>
    </message>
    <message>
        <source>Failed to initialize player.</source>
        <translation>播放器初始化失败。</translation>
    </message>
    <message>
        <source>Failed to allocate player channel.</source>
        <translation>分配播放通道失败。</translation>
    </message>
    <message>
        <source>The player channel does not exist.</source>
        <translation>播放通道不存在。</translation>
    </message>
    <message>
        <source>Player start stream failed.</source>
        <translation>播放器取流失败。</translation>
    </message>
    <message>
        <source>Failed to start playing.</source>
        <translation>开始播放失败。</translation>
    </message>
    <message>
        <source>Remaining disk space lower than the threshold.</source>
        <translation>磁盘剩余空间低于阈值。</translation>
    </message>
    <message>
        <source>Insufficient free disk space.</source>
        <translation>磁盘可用空间不足。</translation>
    </message>
    <message>
        <source>No decoded images can be captured.</source>
        <translation>没有可抓取的解码图像。</translation>
    </message>
    <message>
        <source>Snapshot failed in a continuous snapshot process.</source>
        <translation>连续抓图过程中抓图失败。</translation>
    </message>
    <message>
        <source>Failed to write file.</source>
        <translation>写入文件失败。</translation>
    </message>
    <message>
        <source>File corrupted.</source>
        <translation>文件已损坏。</translation>
    </message>
    <message>
        <source>Media encoding format does not support recording.</source>
        <translation>该媒体编码格式不支持录像。</translation>
    </message>
    <message>
        <source>Media data processing failed.</source>
        <translation>媒体数据处理失败。</translation>
    </message>
    <message>
        <source>Stream resolution changed.</source>
        <translation>码流分辨率已改变。</translation>
    </message>
    <message>
        <source>An error occurred during two-way audio or broadcast.</source>
        <translation>对讲或广播过程中发生错误。</translation>
    </message>
    <message>
        <source>Audio device not ready.</source>
        <translation>音频设备未就绪。</translation>
    </message>
    <message>
        <source>Stop manually.</source>
        <translation>手动停止。</translation>
    </message>
    <message>
        <source>Slip by rule.</source>
        <translation>按规则跳过。</translation>
    </message>
    <message>
        <source>Capacity is full.</source>
        <translation>容量已满。</translation>
    </message>
    <message>
        <source>The storage stopped abnormally.</source>
        <translation>存储异常停止。</translation>
    </message>
    <message>
        <source>The array already exists.</source>
        <translation>阵列已存在。</translation>
    </message>
    <message>
        <source>Non-array mode.</source>
        <translation>非阵列模式。</translation>
    </message>
    <message>
        <source>No recording schedule for the channel.</source>
        <translation>该通道没有录像计划。</translation>
    </message>
    <message>
        <source>No disk or disk abnormal.</source>
        <translation>无硬盘或硬盘异常。</translation>
    </message>
    <message>
        <source>Slot 1 disk is abnormal.</source>
        <translation>1号槽位硬盘异常。</translation>
    </message>
    <message>
        <source>The system detected that slot 1 disk has been removed. Please insert the disk first.</source>
        <translation>系统检测到1号槽位硬盘已被移除，请先插入硬盘。</translation>
    </message>
    <message>
        <source>Battery is not in position or is faulty. Please check battery.</source>
        <translation>电池不在位或故障，请检查电池。</translation>
    </message>
    <message>
        <source>The device already exists.</source>
        <translation>设备已存在。</translation>
    </message>
    <message>
        <source>The number of devices reached the upper limit.</source>
        <translation>设备数量已达上限。</translation>
    </message>
    <message>
        <source>Device not supported.</source>
        <translation>不支持该设备。</translation>
    </message>
    <message>
        <source>Unknown error(%1).</source>
        <translation>未知错误(%1)。</translation>
    </message>
    <message>
        <source>Result: %1 succeeded, %2 failed.</source>
        <translation>结果：%1个成功，%2个失败。</translation>
    </message>
</context>
<context>
    <name>TxtLogStr</name>
    <message>
        <source>User %1 login, result: succeeded</source>
        <translation>用户%1登录，结果：成功</translation>
    </message>
    <message>
        <source>User %1 login, result: failed, cause: incorrect password (%2)</source>
        <translation>用户%1登录，结果：失败，原因：密码错误(%2)</translation>
    </message>
    <message>
        <source>User %1 logout, result: succeeded</source>
        <translation>用户%1注销，结果：成功</translation>
    </message>
    <message>
        <source>add device(%1)(%2)</source>
        <translation>添加设备(%1)(%2)</translation>
    </message>
    <message>
        <source>edit device(%1)(%2)</source>
        <translation>编辑设备(%1)(%2)</translation>
    </message>
    <message>
        <source>delete device(%1)(%2)</source>
        <translation>删除设备(%1)(%2)</translation>
    </message>
    <message>
        <source>add group(%1)</source>
        <translation>添加分组(%1)</translation>
    </message>
    <message>
        <source>modify group(%1)</source>
        <translation>修改分组(%1)</translation>
    </message>
    <message>
        <source>delete group(%1)</source>
        <translation>删除分组(%1)</translation>
    </message>
    <message>
        <source>add user(%1)(%2)</source>
        <translation>添加用户(%1)(%2)</translation>
    </message>
    <message>
        <source>delete user(%1)(%2)</source>
        <translation>删除用户(%1)(%2)</translation>
    </message>
    <message>
        <source>edit user(%1)(%2)</source>
        <translation>编辑用户(%1)(%2)</translation>
    </message>
    <message>
        <source>alarm-triggered storage(%1)</source>
        <translation>报警联动存储(%1)</translation>
    </message>
    <message>
        <source>alarm-triggered live view</source>
        <translation>报警联动预览</translation>
    </message>
    <message>
        <source>alarm-triggered preset(%1)</source>
        <translation>报警联动预置点(%1)</translation>
    </message>
    <message>
        <source>alarm-triggered alarm output(%1)</source>
        <translation>报警联动报警输出(%1)</translation>
    </message>
    <message>
        <source>alarm-triggered sending email(%1)</source>
        <translation>报警联动发送邮件(%1)</translation>
    </message>
    <message>
        <source>add alarm-triggered recording</source>
        <translation>添加报警联动录像</translation>
    </message>
    <message>
        <source>delete alarm-triggered recording</source>
        <translation>删除报警联动录像</translation>
    </message>
    <message>
        <source>add alarm record</source>
        <translation>添加报警记录</translation>
    </message>
    <message>
        <source>acknowledge alarm</source>
        <translation>确认报警</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 live view configuration</source>
        <translation>添加%1报警联动%2预览配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 live view configuration</source>
        <translation>删除%1报警联动%2预览配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 live view configuration</source>
        <translation>修改%1报警联动%2预览配置</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 preset configuration</source>
        <translation>添加%1报警联动%2预置点配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 preset configuration</source>
        <translation>删除%1报警联动%2预置点配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 preset configuration</source>
        <translation>修改%1报警联动%2预置点配置</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 record configuration</source>
        <translation>添加%1报警联动%2录像配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 record configuration</source>
        <translation>删除%1报警联动%2录像配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 record configuration</source>
        <translation>修改%1报警联动%2录像配置</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 alarm output configuration</source>
        <translation>添加%1报警联动%2报警输出配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 alarm output configuration</source>
        <translation>删除%1报警联动%2报警输出配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 alarm output configuration</source>
        <translation>修改%1报警联动%2报警输出配置</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered sending email configuration</source>
        <translation>添加%1报警联动发送邮件配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered sending email configuration</source>
        <translation>删除%1报警联动发送邮件配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered sending email configuration</source>
        <translation>修改%1报警联动发送邮件配置</translation>
    </message>
    <message>
        <source>add Storage Device(%1)</source>
        <translation>添加存储设备(%1)</translation>
    </message>
    <message>
        <source>delete Storage Device(%1)</source>
        <translation>删除存储设备(%1)</translation>
    </message>
    <message>
        <source>modify Storage Device(%1)</source>
        <translation>修改存储设备(%1)</translation>
    </message>
    <message>
        <source>modify the system configuration items(%1)(%2)</source>
        <translation>修改系统配置项(%1)(%2)</translation>
    </message>
    <message>
        <source>save system configuration</source>
        <translation>保存系统配置</translation>
    </message>
    <message>
        <source>add video records(%1)</source>
        <translation>添加录像记录(%1)</translation>
    </message>
    <message>
        <source>start live view(%1)</source>
        <translation>开始预览(%1)</translation>
    </message>
    <message>
        <source>start reqMode(%1)</source>
        <translation>开始请求模式(%1)</translation>
    </message>
    <message>
        <source>stop live view</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>start playback(%1)(start time:%2 %3, end time:%4 %5)</source>
        <translation>开始回放(%1)(开始时间：%2 %3，结束时间：%4 %5)</translation>
    </message>
    <message>
        <source>stop playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>play file(%1)</source>
        <translation>播放文件(%1)</translation>
    </message>
    <message>
        <source>stop playing file</source>
        <translation>停止播放文件</translation>
    </message>
    <message>
        <source>pause play</source>
        <translation>暂停播放</translation>
    </message>
    <message>
        <source>start downloading recording(%1)</source>
        <translation>开始下载录像(%1)</translation>
    </message>
    <message>
        <source>stop downloading recording</source>
        <translation>停止下载录像</translation>
    </message>
    <message>
        <source>snapshot(%1)</source>
        <translation>抓图(%1)</translation>
    </message>
    <message>
        <source>start local recording(%1)</source>
        <translation>开始本地录像(%1)</translation>
    </message>
    <message>
        <source>stop local recording</source>
        <translation>停止本地录像</translation>
    </message>
    <message>
        <source>start remote recording(%1)</source>
        <translation>开始远程录像(%1)</translation>
    </message>
    <message>
        <source>stop remote recording</source>
        <translation>停止远程录像</translation>
    </message>
    <message>
        <source>start voice broadcast(%1)</source>
        <translation>开始语音广播(%1)</translation>
    </message>
    <message>
        <source>stop voice broadcast(%1)</source>
        <translation>停止语音广播(%1)</translation>
    </message>
    <message>
        <source>start two-way audio(%1)</source>
        <translation>开始对讲(%1)</translation>
    </message>
    <message>
        <source>stop two-way audio(%1)</source>
        <translation>停止对讲(%1)</translation>
    </message>
    <message>
        <source>set preset(%2) for device[%1]</source>
        <translation>为设备[%1]设置预置点(%2)</translation>
    </message>
    <message>
        <source>delete preset(%2) for device[%1]</source>
        <translation>删除设备[%1]的预置点(%2)</translation>
    </message>
    <message>
        <source>activate preset (%2) for device [%1]</source>
        <translation>调用设备[%1]的预置点(%2)</translation>
    </message>
    <message>
        <source>set home position(%2) for device[%1] </source>
        <translation>为设备[%1]设置看守位(%2)</translation>
    </message>
    <message>
        <source>cancel home position</source>
        <translation>取消看守位</translation>
    </message>
    <message>
        <source>set patrol route(%2) for device[%1]</source>
        <translation>为设备[%1]设置巡航路线(%2)</translation>
    </message>
    <message>
        <source>delete patrol route(%2) for device[%1]</source>
        <translation>删除设备[%1]的巡航路线(%2)</translation>
    </message>
    <message>
        <source>start recording patrol route(%2) for device[%1] </source>
        <translation>开始记录设备[%1]的巡迹(%2)</translation>
    </message>
    <message>
        <source>stop recording patrol route(%2) for device[%1] </source>
        <translation>停止记录设备[%1]的巡迹(%2)</translation>
    </message>
    <message>
        <source>start patrol route(%2) for device[%1] </source>
        <translation>启动设备[%1]的巡航路线(%2)</translation>
    </message>
    <message>
        <source>stop patrol route(%2) for device[%1] </source>
        <translation>停止设备[%1]的巡航路线(%2)</translation>
    </message>
    <message>
        <source>set patrol plan of device[%1]</source>
        <translation>设置设备[%1]的巡航计划</translation>
    </message>
    <message>
        <source>start patrol plan of device[%1]</source>
        <translation>启动设备[%1]的巡航计划</translation>
    </message>
    <message>
        <source>stop patrol plan of device[%1]</source>
        <translation>停止设备[%1]的巡航计划</translation>
    </message>
    <message>
        <source>set System Time(%2) for device[%1]</source>
        <translation>为设备[%1]设置系统时间(%2)</translation>
    </message>
    <message>
        <source>set NTP Server(%2) for device[%1] </source>
        <translation>为设备[%1]设置NTP服务器(%2)</translation>
    </message>
    <message>
        <source>configure storage resource(%1) for camera(%2)</source>
        <translation>为摄像机(%2)配置存储资源(%1)</translation>
    </message>
    <message>
        <source>delete storage resource(%1) of camera(%2)</source>
        <translation>删除摄像机(%2)的存储资源(%1)</translation>
    </message>
    <message>
        <source>configure recording plan(%1) of camera(%2)</source>
        <translation>配置摄像机(%2)的录像计划(%1)</translation>
    </message>
    <message>
        <source>delete recording schedule(%1) of camera(%2)</source>
        <translation>删除摄像机(%2)的录像计划(%1)</translation>
    </message>
    <message>
        <source>add schedule template(%1)</source>
        <translation>添加计划模板(%1)</translation>
    </message>
    <message>
        <source>modify schedule template(%1)</source>
        <translation>修改计划模板(%1)</translation>
    </message>
    <message>
        <source>delete schedule template(%1)</source>
        <translation>删除计划模板(%1)</translation>
    </message>
    <message>
        <source>add video wall(%1)</source>
        <translation>添加电视墙(%1)</translation>
    </message>
    <message>
        <source>delete video wall(%1)</source>
        <translation>删除电视墙(%1)</translation>
    </message>
    <message>
        <source>modify video wall(%1)</source>
        <translation>修改电视墙(%1)</translation>
    </message>
    <message>
        <source>bind video wall(%1) channel</source>
        <translation>绑定电视墙(%1)通道</translation>
    </message>
    <message>
        <source>unbind video wall(%1) channel</source>
        <translation>解绑电视墙(%1)通道</translation>
    </message>
    <message>
        <source>set layout of video wall(%1)</source>
        <translation>设置电视墙(%1)布局</translation>
    </message>
    <message>
        <source>stop live view(%1)</source>
        <translation>停止预览(%1)</translation>
    </message>
    <message>
        <source>add e-map(%1)</source>
        <translation>添加电子地图(%1)</translation>
    </message>
    <message>
        <source>delete e-map(%1)</source>
        <translation>删除电子地图(%1)</translation>
    </message>
    <message>
        <source>modify e-map(%1)</source>
        <translation>修改电子地图(%1)</translation>
    </message>
    <message>
        <source>add hot spot (%1)</source>
        <translation>添加热点(%1)</translation>
    </message>
    <message>
        <source>delete hot spot(%1)</source>
        <translation>删除热点(%1)</translation>
    </message>
    <message>
        <source>modify hot spot(%1)</source>
        <translation>修改热点(%1)</translation>
    </message>
    <message>
        <source>clear hot spot(%1) alarm</source>
        <translation>清除热点(%1)报警</translation>
    </message>
    <message>
        <source>add hot zone(%1)</source>
        <translation>添加热区(%1)</translation>
    </message>
    <message>
        <source>delete hot zone(%1)</source>
        <translation>删除热区(%1)</translation>
    </message>
    <message>
        <source>modify hot zone(%1)</source>
        <translation>修改热区(%1)</translation>
    </message>
    <message>
        <source>modify the system configuration (Video)</source>
        <translation>修改系统配置（视频）</translation>
    </message>
    <message>
        <source>modify the system configuration (Audio)</source>
        <translation>修改系统配置（音频）</translation>
    </message>
    <message>
        <source>modify the system configuration (Picture)</source>
        <translation>修改系统配置（图片）</translation>
    </message>
    <message>
        <source>modify the system configuration (Recording)</source>
        <translation>修改系统配置（录像）</translation>
    </message>
    <message>
        <source>modify the system configuration (Startup)</source>
        <translation>修改系统配置（启动）</translation>
    </message>
    <message>
        <source>modify the system configuration (Serial Port)</source>
        <translation>修改系统配置（串口）</translation>
    </message>
    <message>
        <source>modify the system configuration (Log)</source>
        <translation>修改系统配置（日志）</translation>
    </message>
    <message>
        <source>modify the system configuration (Alarm)</source>
        <translation>修改系统配置（报警）</translation>
    </message>
    <message>
        <source>modify the system configuration (Service)</source>
        <translation>修改系统配置（服务）</translation>
    </message>
    <message>
        <source>modify the system configuration (Email)</source>
        <translation>修改系统配置（邮件）</translation>
    </message>
    <message>
        <source>modify the system configuration (Prevention)</source>
        <translation>修改系统配置（防疫）</translation>
    </message>
    <message>
        <source>modify the system configuration (File Management)</source>
        <translation>修改系统配置（文件管理）</translation>
    </message>
    <message>
        <source>modify the system configuration (Language)</source>
        <translation>修改系统配置（语言）</translation>
    </message>
    <message>
        <source>change appearance</source>
        <translation>切换外观</translation>
    </message>
    <message>
        <source>add %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation>添加%1报警联动%2上墙配置</translation>
    </message>
    <message>
        <source>delete %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation>删除%1报警联动%2上墙配置</translation>
    </message>
    <message>
        <source>modify %1 alarm-triggered %2 playing on video wall configuration</source>
        <translation>修改%1报警联动%2上墙配置</translation>
    </message>
    <message>
        <source>alarm triggered playing on video wall(%1)</source>
        <translation>报警联动上墙(%1)</translation>
    </message>
    <message>
        <source>configuration change(%1)</source>
        <translation>配置变更(%1)</translation>
    </message>
</context>
<context>
    <name>TxtRc</name>
    <message>
        <source>Normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>VCA</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>护照</translation>
    </message>
    <message>
        <source>Driver&apos;s License</source>
        <translation>驾驶证</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>No Rights</source>
        <translation>无权限</translation>
    </message>
</context>
<context>
    <name>UpgradeDelegate</name>
    <message>
        <source>Recording Schedule Configuration(</source>
        <translation>录像计划配置(</translation>
    </message>
    <message>
        <source> Items)</source>
        <translation>项)</translation>
    </message>
    <message>
        <source> succeeded, </source>
        <translation>个成功，</translation>
    </message>
    <message>
        <source> failed.</source>
        <translation>个失败。</translation>
    </message>
</context>
<context>
    <name>UserComboBox</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>UserForm</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select one user.</source>
        <translation>请选择一个用户。</translation>
    </message>
    <message>
        <source>Please select one or more users.</source>
        <translation>请选择一个或多个用户。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Skip deleting user(%1), cause: users cannot delete themselves.</source>
        <translation>跳过删除用户(%1)，原因：用户不能删除自己。</translation>
    </message>
    <message>
        <source>The user list could not be read.</source>
        <translation>无法读取用户列表。</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>User Info</source>
        <translation>用户信息</translation>
    </message>
    <message>
        <source>User Level</source>
        <translation>用户级别</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不修改</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Super Administrator</source>
        <translation>超级管理员</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Please enter a username.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>The passwords entered are not the same. Please try again.</source>
        <translation>两次输入的密码不一致，请重新输入。</translation>
    </message>
    <message>
        <source>The admin password must be set.</source>
        <translation>必须设置管理员密码。</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Local Recording</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Play Local Recordings &amp; Snapshots</source>
        <translation>本地录像与图片回放</translation>
    </message>
    <message>
        <source>Play Remote Recording</source>
        <translation>远程录像回放</translation>
    </message>
    <message>
        <source>Download Remote Recording</source>
        <translation>远程录像下载</translation>
    </message>
    <message>
        <source>Edit E-map</source>
        <translation>编辑电子地图</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Two-way Audio</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Group Management</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>Encoding Device Management</source>
        <translation>编码设备管理</translation>
    </message>
    <message>
        <source>Decoding Device Management</source>
        <translation>解码设备管理</translation>
    </message>
    <message>
        <source>Storage Device Management</source>
        <translation>存储设备管理</translation>
    </message>
    <message>
        <source>Stream Media Server Management</source>
        <translation>流媒体服务器管理</translation>
    </message>
    <message>
        <source>Device Management</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Device Time Synchronization</source>
        <translation>设备校时</translation>
    </message>
    <message>
        <source>Alarm Configuration</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Alarm Acknowledgement</source>
        <translation>报警处理</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>System Configuration</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>退出%1</translation>
    </message>
    <message>
        <source>People Counting</source>
        <translation>客流统计</translation>
    </message>
    <message>
        <source>Behavior Search</source>
        <translation>行为检索</translation>
    </message>
    <message>
        <source>Face Recognition Library Management</source>
        <translation>人脸库管理</translation>
    </message>
    <message>
        <source>Face Recognition Monitoring Task</source>
        <translation>人脸布控任务</translation>
    </message>
    <message>
        <source>Face Recognition Realtime Monitoring</source>
        <translation>人脸实时监控</translation>
    </message>
    <message>
        <source>Face Recognition Alarm Records</source>
        <translation>人脸报警记录</translation>
    </message>
    <message>
        <source>Face Recognition Pass-Thru Records</source>
        <translation>人脸通行记录</translation>
    </message>
    <message>
        <source>Access Control</source>
        <translation>门禁管理</translation>
    </message>
    <message>
        <source>Access Control Library Management</source>
        <translation>门禁人员库管理</translation>
    </message>
    <message>
        <source>Access Control Realtime Monitoring</source>
        <translation>门禁实时监控</translation>
    </message>
    <message>
        <source>Access Control Entry/Exit Records</source>
        <translation>门禁出入记录</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>UserModel</name>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>User Level</source>
        <translation>用户级别</translation>
    </message>
</context>
<context>
    <name>VehicleCarLogo</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>VehicleCarLogoDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select a Vehicle Make</source>
        <translation>选择车辆品牌</translation>
    </message>
</context>
<context>
    <name>VehicleConfigDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add Monitoring Task</source>
        <translation>添加布控任务</translation>
    </message>
</context>
<context>
    <name>VehicleConfigForm</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>In Use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Please select at least one monitoring task.</source>
        <translation>请至少选择一个布控任务。</translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation>布控任务</translation>
    </message>
    <message>
        <source>The monitoring task was not applied in time.</source>
        <translation>布控任务未能按时下发。</translation>
    </message>
    <message>
        <source>Library: %1</source>
        <translation>库：%1</translation>
    </message>
    <message>
        <source>Root Library</source>
        <translation>根库</translation>
    </message>
    <message>
        <source>Vehicles: %1</source>
        <translation>车辆：%1</translation>
    </message>
    <message>
        <source>The tasks could not be read.</source>
        <translation>无法读取布控任务。</translation>
    </message>
</context>
<context>
    <name>VehicleConfigInfo</name>
    <message>
        <source>Robbed Vehicle</source>
        <translation>被抢车辆</translation>
    </message>
    <message>
        <source>Stolen Vehicle</source>
        <translation>被盗车辆</translation>
    </message>
    <message>
        <source>Suspect Vehicle</source>
        <translation>嫌疑车辆</translation>
    </message>
    <message>
        <source>Traffic Violation</source>
        <translation>交通违法</translation>
    </message>
    <message>
        <source>Emergency Control</source>
        <translation>紧急布控</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Monitoring Time</source>
        <translation>布控时间</translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation>布控类型</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比对成功报警</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>比对成功</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>比对失败报警</translation>
    </message>
    <message>
        <source>Not Match</source>
        <translation>比对失败</translation>
    </message>
    <message>
        <source>Match Alarm: Alarm when a match is found for the snapshot.</source>
        <translation>比对成功报警：抓拍比对成功时报警。</translation>
    </message>
    <message>
        <source>Not Match Alarm: Alarm when no matches are found for the snapshot.</source>
        <translation>比对失败报警：抓拍比对失败时报警。</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>布控原因</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Monitoring Object</source>
        <translation>布控对象</translation>
    </message>
    <message>
        <source>Vehicle Library</source>
        <translation>车辆库</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>Please enter a task name.</source>
        <translation>请输入任务名称。</translation>
    </message>
    <message>
        <source>Please select at least one vehicle library or one vehicle.</source>
        <translation>请至少选择一个车辆库或一辆车。</translation>
    </message>
</context>
<context>
    <name>VehicleConfigModifyDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit Monitoring Task</source>
        <translation>编辑布控任务</translation>
    </message>
</context>
<context>
    <name>VehicleConfigSelLib</name>
    <message>
        <source>Vehicle Library</source>
        <translation>车辆库</translation>
    </message>
    <message>
        <source>Root Library(%1)</source>
        <translation>根库(%1)</translation>
    </message>
</context>
<context>
    <name>VehicleConfigSelVehicle</name>
    <message>
        <source>Select Vehicle</source>
        <translation>选择车辆</translation>
    </message>
    <message>
        <source>Note: Up to 32 vehicles are allowed.</source>
        <translation>注：最多允许32辆车。</translation>
    </message>
</context>
<context>
    <name>VehicleForm</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Silvery White</source>
        <translation>银白色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>无色</translation>
    </message>
    <message>
        <source>Yellow&amp;Green</source>
        <translation>黄绿双色</translation>
    </message>
    <message>
        <source>Gradated Green</source>
        <translation>渐变绿</translation>
    </message>
    <message>
        <source>Large Vehicle Plate</source>
        <translation>大型汽车号牌</translation>
    </message>
    <message>
        <source>Small Vehicle Plate</source>
        <translation>小型汽车号牌</translation>
    </message>
    <message>
        <source>Embassy Vehicle Plate</source>
        <translation>使馆汽车号牌</translation>
    </message>
    <message>
        <source>Consulate Vehicle Plate</source>
        <translation>领馆汽车号牌</translation>
    </message>
    <message>
        <source>Common Motorcycle Plate</source>
        <translation>普通摩托车号牌</translation>
    </message>
    <message>
        <source>Light Motorcycle Plate</source>
        <translation>轻便摩托车号牌</translation>
    </message>
    <message>
        <source>Embassy Motorcycle Plate</source>
        <translation>使馆摩托车号牌</translation>
    </message>
    <message>
        <source>Consulate Motorcycle Plate</source>
        <translation>领馆摩托车号牌</translation>
    </message>
    <message>
        <source>Low Speed Vehicle Plate</source>
        <translation>低速车号牌</translation>
    </message>
    <message>
        <source>Tractor Plate</source>
        <translation>拖拉机号牌</translation>
    </message>
    <message>
        <source>Trailer Plate</source>
        <translation>挂车号牌</translation>
    </message>
    <message>
        <source>Coach Vehicle Plate</source>
        <translation>教练汽车号牌</translation>
    </message>
    <message>
        <source>Coach Motorcycle Plate</source>
        <translation>教练摩托车号牌</translation>
    </message>
    <message>
        <source>Temporary Entry Vehicle Plate</source>
        <translation>临时入境汽车号牌</translation>
    </message>
    <message>
        <source>Temporary Entry Motorcycle Plate</source>
        <translation>临时入境摩托车号牌</translation>
    </message>
    <message>
        <source>Temporary Vehicle Plate</source>
        <translation>临时行驶车号牌</translation>
    </message>
    <message>
        <source>Police Vehicle Plate</source>
        <translation>警用汽车号牌</translation>
    </message>
    <message>
        <source>Police Motorcycle Plate</source>
        <translation>警用摩托车号牌</translation>
    </message>
    <message>
        <source>Border Crossing Vehicle (Hong Kong) Plate</source>
        <translation>香港出入境车号牌</translation>
    </message>
    <message>
        <source>Border Crossing Vehicle (Macau) Plate</source>
        <translation>澳门出入境车号牌</translation>
    </message>
    <message>
        <source>Armed Police Plate</source>
        <translation>武警号牌</translation>
    </message>
    <message>
        <source>Military Plate</source>
        <translation>军队号牌</translation>
    </message>
    <message>
        <source>3-Wheel Vehicle</source>
        <translation>三轮车</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>客车</translation>
    </message>
    <message>
        <source>Small Vehicle</source>
        <translation>小型车</translation>
    </message>
    <message>
        <source>Mid-size Vehicle</source>
        <translation>中型车</translation>
    </message>
    <message>
        <source>Large Vehicle</source>
        <translation>大型车</translation>
    </message>
    <message>
        <source>2-wheel Vehicle</source>
        <translation>二轮车</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>摩托车</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>拖拉机</translation>
    </message>
    <message>
        <source>Farm Truck</source>
        <translation>农用车</translation>
    </message>
    <message>
        <source>Sedan</source>
        <translation>轿车</translation>
    </message>
    <message>
        <source>SUV</source>
        <translation>SUV</translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation>面包车</translation>
    </message>
    <message>
        <source>Van</source>
        <translation>厢式货车</translation>
    </message>
    <message>
        <source>Medium car</source>
        <translation>中型轿车</translation>
    </message>
    <message>
        <source>Large Bus</source>
        <translation>大型客车</translation>
    </message>
    <message>
        <source>Large Truck</source>
        <translation>大型货车</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>皮卡</translation>
    </message>
    <message>
        <source>MPV</source>
        <translation>MPV</translation>
    </message>
    <message>
        <source>Roadster</source>
        <translation>跑车</translation>
    </message>
    <message>
        <source>Mini Car</source>
        <translation>微型车</translation>
    </message>
    <message>
        <source>Two-box Sedan</source>
        <translation>两厢轿车</translation>
    </message>
    <message>
        <source>Three-box Sedan</source>
        <translation>三厢轿车</translation>
    </message>
    <message>
        <source>Light Bus</source>
        <translation>轻型客车</translation>
    </message>
    <message>
        <source>Medium Duty Truck</source>
        <translation>中型货车</translation>
    </message>
    <message>
        <source>Trailer</source>
        <translation>挂车</translation>
    </message>
    <message>
        <source>Tanker</source>
        <translation>罐车</translation>
    </message>
    <message>
        <source>Street Sprinkler</source>
        <translation>洒水车</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Robbed Vehicle</source>
        <translation>被抢车辆</translation>
    </message>
    <message>
        <source>Stolen Vehicle</source>
        <translation>被盗车辆</translation>
    </message>
    <message>
        <source>Suspect Vehicle</source>
        <translation>嫌疑车辆</translation>
    </message>
    <message>
        <source>Traffic Violation</source>
        <translation>交通违法</translation>
    </message>
    <message>
        <source>Emergency Control</source>
        <translation>紧急布控</translation>
    </message>
    <message>
        <source>Vehicle Library Management</source>
        <translation>车辆库管理</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Gradated Green </source>
        <translation>渐变绿 </translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比对成功报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>比对失败报警</translation>
    </message>
    <message>
        <source>Monitoring Task</source>
        <translation>布控任务</translation>
    </message>
    <message>
        <source>Realtime Monitoring</source>
        <translation>实时监控</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Pass-Thru Records</source>
        <translation>通行记录</translation>
    </message>
</context>
<context>
    <name>VehicleImportBackground</name>
    <message>
        <source>Please select a valid file.</source>
        <translation>请选择有效的文件。</translation>
    </message>
    <message>
        <source>Empty file.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>Import finished.</source>
        <translation>导入完成。</translation>
    </message>
    <message>
        <source>The line has characters that cannot be read. Save the file as UTF-8.</source>
        <translation>该行含有无法识别的字符，请将文件另存为UTF-8编码。</translation>
    </message>
    <message>
        <source>%1 (picture: %2)</source>
        <translation>%1（图片：%2）</translation>
    </message>
    <message>
        <source>The line has a quoted field that is not closed.</source>
        <translation>该行有未闭合的引号字段。</translation>
    </message>
</context>
<context>
    <name>VehicleImportDlg</name>
    <message>
        <source>Import Data</source>
        <translation>导入数据</translation>
    </message>
    <message>
        <source>Note: Make sure each photo is less than 2M, and the file to import complies with the template.</source>
        <translation>注意：每张照片须小于2M，导入的文件须符合模板。</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>下载模板</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Importing data</source>
        <translation>正在导入数据</translation>
    </message>
    <message>
        <source>Failed Items</source>
        <translation>失败项</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation>错误信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please select the file to import.</source>
        <translation>请选择要导入的文件。</translation>
    </message>
    <message>
        <source>Closing the page will stop data import. Continue?</source>
        <translation>关闭页面将停止数据导入。是否继续？</translation>
    </message>
</context>
<context>
    <name>VehicleLibBatchAddDlg</name>
    <message>
        <source>Vehicle Info</source>
        <translation>车辆信息</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Image size up to 2M.</source>
        <translation>图片大小不超过2M。</translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation>车辆照片</translation>
    </message>
    <message>
        <source>Note: Click Next to save and continue to add a new vehicle.</source>
        <translation>注意：点击“下一个”保存并继续添加车辆。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to read the image because its size exceeds 2M.</source>
        <translation>图片大小超过2M，读取失败。</translation>
    </message>
    <message>
        <source>Failed to read the image.</source>
        <translation>读取图片失败。</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Images (*.jpg)</source>
        <translation>图片 (*.jpg)</translation>
    </message>
    <message>
        <source>The vehicle plate number must not be empty.</source>
        <translation>车牌号不能为空。</translation>
    </message>
</context>
<context>
    <name>VehicleLibForm</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Vehicle Library</source>
        <translation>车辆库</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>分配</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>下载模板</translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation>每页</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>共 %1</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>尾页</translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation>%1 - %2 共 %3</translation>
    </message>
    <message>
        <source>The selected vehicle(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation>所选车辆尚未加入布控列表。是否取消选择并继续当前操作？</translation>
    </message>
    <message>
        <source>This library is already in use, and operations (add, delete, import, remove) to its member(s)  will affect the related monitoring task(s). Continue?</source>
        <translation>该库已在使用中，对其成员的操作（添加、删除、导入、移除）将影响相关的布控任务。是否继续？</translation>
    </message>
    <message>
        <source>Please select at least one image.</source>
        <translation>请至少选择一张图片。</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>This vehicle library is in use for monitoring and cannot be edited.</source>
        <translation>该车辆库正用于布控，无法编辑。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Do you also want to delete all the vehicles in the library?</source>
        <translation>是否同时删除库中的所有车辆？</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>图片路径</translation>
    </message>
    <message>
        <source>Template File(*.csv)</source>
        <translation>模板文件(*.csv)</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Template downloaded successfully.</source>
        <translation>模板下载成功。</translation>
    </message>
    <message>
        <source>Export Vehicle Info</source>
        <translation>导出车辆信息</translation>
    </message>
    <message>
        <source>Vehicle Info</source>
        <translation>车辆信息</translation>
    </message>
    <message>
        <source>Vehicle Info(*.csv)</source>
        <translation>车辆信息(*.csv)</translation>
    </message>
    <message>
        <source>Exported successfully.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <source>Export finished; %1 vehicle(s) could not be read and are missing from the file.</source>
        <translation>导出完成；%1 辆车无法读取，未写入文件。</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
</context>
<context>
    <name>VehicleLibList</name>
    <message>
        <source>Root Library</source>
        <translation>根库</translation>
    </message>
    <message>
        <source>New Library</source>
        <translation>新建库</translation>
    </message>
    <message>
        <source>Clear all the plates in the library?</source>
        <translation>清空库中的所有车牌？</translation>
    </message>
    <message>
        <source>This vehicle library is in use for monitoring and cannot be deleted.</source>
        <translation>该车辆库正用于布控，无法删除。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>The libraries could not be read.</source>
        <translation>无法读取库。</translation>
    </message>
</context>
<context>
    <name>VehicleLibMemberViewEx</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>VehicleLibMemeberModel</name>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>In Use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Not In Use</source>
        <translation>未使用</translation>
    </message>
</context>
<context>
    <name>VehicleLiveAlarmDetail</name>
    <message>
        <source>Vehicle Photo</source>
        <translation>车辆照片</translation>
    </message>
    <message>
        <source>Monitored Plate No.</source>
        <translation>布控车牌号</translation>
    </message>
</context>
<context>
    <name>VehicleLiveDetailBase</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Original Snapshot</source>
        <translation>抓拍原图</translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation>车辆照片</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>Snapshot Info</source>
        <translation>抓拍信息</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>布控原因</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一条</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一条</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VehicleLiveForm</name>
    <message>
        <source>Snapshots</source>
        <translation>抓拍</translation>
    </message>
    <message>
        <source>Match Alarm</source>
        <translation>比对报警</translation>
    </message>
    <message>
        <source>Not Match Alarm</source>
        <translation>非比对报警</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Alarm Details</source>
        <translation>报警详情</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>Refresh Automatically</source>
        <translation>自动刷新</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>1-Window</source>
        <translation>1画面</translation>
    </message>
    <message>
        <source>4-Window</source>
        <translation>4画面</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Snapshot All</source>
        <translation>全部抓图</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
</context>
<context>
    <name>VehicleMatchRecordModel</name>
    <message>
        <source>Plate Image</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>布控原因</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
</context>
<context>
    <name>VehicleMonitorList</name>
    <message>
        <source>Selected</source>
        <translation>已选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>VehiclePlate</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>VehicleRecordAlarmDetail</name>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation>车辆照片</translation>
    </message>
    <message>
        <source>Show Vehicle Photo</source>
        <translation>查看车辆照片</translation>
    </message>
</context>
<context>
    <name>VehicleRecordDetailBase</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Monitoring Info</source>
        <translation>布控信息</translation>
    </message>
    <message>
        <source>Vehicle Photo</source>
        <translation>车辆照片</translation>
    </message>
    <message>
        <source>Captured Info</source>
        <translation>抓拍信息</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>布控原因</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Show Original Snapshot</source>
        <translation>查看抓拍原图</translation>
    </message>
</context>
<context>
    <name>VehicleRecordSearch</name>
    <message>
        <source>Total 0</source>
        <translation>共 0 条</translation>
    </message>
    <message>
        <source>%1 - %2 Total %3</source>
        <translation>%1 - %2 共 %3 条</translation>
    </message>
    <message>
        <source>Monitoring Type</source>
        <translation>布控类型</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近7天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近30天</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Plate No.</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Vehicle Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>布控原因</translation>
    </message>
    <message>
        <source>Vehicle Type</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Per Page</source>
        <translation>每页</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>尾页</translation>
    </message>
    <message>
        <source>Plate Image</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Snapshot Time</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Alarm Records</source>
        <translation>报警记录</translation>
    </message>
    <message>
        <source>Passing Records</source>
        <translation>通行记录</translation>
    </message>
    <message>
        <source>Export Alarm Records</source>
        <translation>导出报警记录</translation>
    </message>
    <message>
        <source>Export Passing Records</source>
        <translation>导出通行记录</translation>
    </message>
    <message>
        <source>Export LRP Alarms</source>
        <translation>导出车牌报警</translation>
    </message>
    <message>
        <source>Export Vehicle Pass-Thru Records</source>
        <translation>导出车辆通行记录</translation>
    </message>
</context>
<context>
    <name>VehicleSelMemberDlg</name>
    <message>
        <source>Select Vehicle</source>
        <translation>选择车辆</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Up to %1 vehicles are allowed.</source>
        <translation>最多允许%1辆车。</translation>
    </message>
    <message>
        <source>The selected vehicle(s) are not added to the monitoring list. Do you want to cancel the selection and continue the current operation?</source>
        <translation>所选车辆尚未添加到布控列表。是否取消选择并继续当前操作？</translation>
    </message>
</context>
<context>
    <name>VehicleWipeInDlg</name>
    <message>
        <source>Assign</source>
        <translation>分配</translation>
    </message>
    <message>
        <source>Select Library</source>
        <translation>选择库</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select at least one item.</source>
        <translation>请至少选择一项。</translation>
    </message>
    <message>
        <source>%1 is already in use for monitoring, and the assign operation will affect the related monitoring task(s). Continue?</source>
        <translation>%1 已用于布控，分配操作将影响相关的布控任务。是否继续？</translation>
    </message>
    <message>
        <source>%1 are already in use for monitoring, and the assign operation will affect the related monitoring task(s). Continue?</source>
        <translation>%1 已用于布控，分配操作将影响相关的布控任务。是否继续？</translation>
    </message>
</context>
<context>
    <name>VideoCameraInfo</name>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <source>Packet Loss Rate</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Window %1</source>
        <translation>窗口%1</translation>
    </message>
</context>
<context>
    <name>VideoLinkBall</name>
    <message>
        <source>Auto-Track</source>
        <translation>自动跟踪</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>手动跟踪</translation>
    </message>
    <message>
        <source>Drag to Zoom</source>
        <translation>拉框放大</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>点击联动</translation>
    </message>
</context>
<context>
    <name>VideoManager</name>
    <message>
        <source>Video Windows</source>
        <translation>视频窗口</translation>
    </message>
</context>
<context>
    <name>VideoPlay</name>
    <message>
        <source>Window%1</source>
        <translation>窗口%1</translation>
    </message>
    <message>
        <source>Switched to main stream successfully.</source>
        <translation>已切换到主码流。</translation>
    </message>
    <message>
        <source>Switched to sub stream successfully.</source>
        <translation>已切换到子码流。</translation>
    </message>
    <message>
        <source>Switched to third stream successfully.</source>
        <translation>已切换到第三码流。</translation>
    </message>
    <message>
        <source>Recording succeeded (%1).</source>
        <translation>录像成功（%1）。</translation>
    </message>
    <message>
        <source>Central recording stopped.</source>
        <translation>中心录像已停止。</translation>
    </message>
    <message>
        <source>Snapshot succeeded (%1).</source>
        <translation>抓图成功（%1）。</translation>
    </message>
    <message>
        <source>Insufficient recording space. Please clean up the disk.</source>
        <translation>录像空间不足，请清理磁盘。</translation>
    </message>
    <message>
        <source>Insufficient recording space.</source>
        <translation>录像空间不足。</translation>
    </message>
    <message>
        <source>Failed to start local recording due to insufficient CPU resources.</source>
        <translation>CPU资源不足，无法开始本地录像。</translation>
    </message>
    <message>
        <source>The maximum local recording channels has been exceeded.</source>
        <translation>本地录像路数已超过上限。</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>无视频</translation>
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation>指定时间内没有录像。</translation>
    </message>
    <message>
        <source>Local recording is not supported in sequence display.</source>
        <translation>轮巡显示时不支持本地录像。</translation>
    </message>
    <message>
        <source>Central recording started.</source>
        <translation>中心录像已开始。</translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Still processing the request to close audio from %1. Please wait.</source>
        <translation>仍在处理关闭%1声音的请求，请稍候。</translation>
    </message>
    <message>
        <source>Still processing the request to start audio from %1. Please wait.</source>
        <translation>仍在处理开启%1声音的请求，请稍候。</translation>
    </message>
    <message>
        <source>Two-way audio is in use with channel %1. Stop now?</source>
        <translation>通道%1正在对讲，是否立即停止？</translation>
    </message>
    <message>
        <source>Broadcast is in use. Stop now?</source>
        <translation>正在广播，是否立即停止？</translation>
    </message>
    <message>
        <source>Audio is playing. Stop now?</source>
        <translation>声音正在播放，是否立即停止？</translation>
    </message>
    <message>
        <source>Audio is playing for %1, Stop now?</source>
        <translation>%1的声音正在播放，是否立即停止？</translation>
    </message>
    <message>
        <source>Instant playback failed.</source>
        <translation>即时回放失败。</translation>
    </message>
    <message>
        <source>Select Recording</source>
        <translation>选择录像</translation>
    </message>
    <message>
        <source>Door opened successfully.</source>
        <translation>开门成功。</translation>
    </message>
</context>
<context>
    <name>VideoPlayCtrl</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation>开始本地录像</translation>
    </message>
    <message>
        <source>Fisheye Control</source>
        <translation>鱼眼控制</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation>开启电子放大</translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation>开始剪辑</translation>
    </message>
    <message>
        <source>Start Instant Playback</source>
        <translation>开始即时回放</translation>
    </message>
    <message>
        <source>Stop Instant Playback</source>
        <translation>停止即时回放</translation>
    </message>
    <message>
        <source>Alarm Output Control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Video Setting</source>
        <translation>视频参数</translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>Tracking Mode</source>
        <translation>跟踪模式</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>手动跟踪</translation>
    </message>
    <message>
        <source>Drag to Zoom</source>
        <translation>拉框放大</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>点击联动</translation>
    </message>
    <message>
        <source>Auto-Track </source>
        <translation>自动跟踪</translation>
    </message>
</context>
<context>
    <name>VideoPlayStatus</name>
    <message>
        <source>Instant Playback</source>
        <translation>即时回放</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像中</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VideoPlayStatusBean</name>
    <message>
        <source>Stop Local Recording</source>
        <translation>停止本地录像</translation>
    </message>
    <message>
        <source>Start Local Recording</source>
        <translation>开始本地录像</translation>
    </message>
    <message>
        <source>Stop Clipping</source>
        <translation>停止剪辑</translation>
    </message>
    <message>
        <source>Start Clipping</source>
        <translation>开始剪辑</translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>开启声音</translation>
    </message>
    <message>
        <source>Stop Two-way Audio</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>Start Two-way Audio</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Disable Digital Zoom</source>
        <translation>关闭电子放大</translation>
    </message>
    <message>
        <source>Enable Digital Zoom</source>
        <translation>开启电子放大</translation>
    </message>
    <message>
        <source>Disable Tracking Mode</source>
        <translation>关闭跟踪模式</translation>
    </message>
    <message>
        <source>Enable Tracking Mode</source>
        <translation>启用跟踪模式</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Restore Size</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Start Instant Playback</source>
        <translation>开始即时回放</translation>
    </message>
    <message>
        <source>Stop Instant Playback</source>
        <translation>停止即时回放</translation>
    </message>
    <message>
        <source>Stop Central Recording</source>
        <translation>停止中心录像</translation>
    </message>
    <message>
        <source>Start Central Recording</source>
        <translation>开始中心录像</translation>
    </message>
</context>
<context>
    <name>VideoPlaybackMgr</name>
    <message>
        <source>Failed to get playing time.</source>
        <translation>获取播放时间失败。</translation>
    </message>
    <message>
        <source>Invalid parameters.</source>
        <translation>参数无效。</translation>
    </message>
</context>
<context>
    <name>VideoPtz</name>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Start Patrol</source>
        <translation>开始巡航</translation>
    </message>
    <message>
        <source>Record Patrol</source>
        <translation>录制巡航</translation>
    </message>
    <message>
        <source>Go to Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>Delete Patrol Route</source>
        <translation>删除巡航线路</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Set Patrol</source>
        <translation>设置巡航</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Finish Recording</source>
        <translation>结束录制</translation>
    </message>
    <message>
        <source>3D Positioning</source>
        <translation>3D定位</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Auto Guard</source>
        <translation>守望</translation>
    </message>
    <message>
        <source>Add Patrol</source>
        <translation>添加巡航</translation>
    </message>
    <message>
        <source>Edit Preset Patrol</source>
        <translation>编辑预置点巡航</translation>
    </message>
    <message>
        <source>Focus +</source>
        <translation>聚焦 +</translation>
    </message>
    <message>
        <source>Focus -</source>
        <translation>聚焦 -</translation>
    </message>
    <message>
        <source>Zoom +</source>
        <translation>变倍 +</translation>
    </message>
    <message>
        <source>Zoom -</source>
        <translation>变倍 -</translation>
    </message>
    <message>
        <source>Light Off</source>
        <translation>关闭灯光</translation>
    </message>
    <message>
        <source>Light On</source>
        <translation>开启灯光</translation>
    </message>
    <message>
        <source>Wiper Off</source>
        <translation>关闭雨刷</translation>
    </message>
    <message>
        <source>Wiper On</source>
        <translation>开启雨刷</translation>
    </message>
    <message>
        <source>IR Off</source>
        <translation>关闭红外</translation>
    </message>
    <message>
        <source>IR On</source>
        <translation>开启红外</translation>
    </message>
    <message>
        <source>Heater Off</source>
        <translation>关闭加热</translation>
    </message>
    <message>
        <source>Heater On</source>
        <translation>开启加热</translation>
    </message>
    <message>
        <source>Snow Removal Off</source>
        <translation>关闭除雪</translation>
    </message>
    <message>
        <source>Snow Removal On</source>
        <translation>开启除雪</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>VideoPtzFixed</name>
    <message>
        <source>Do you want to delete it?</source>
        <translation>是否删除？</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
</context>
<context>
    <name>VideoVolume</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Turn MIC Off</source>
        <translation>关闭麦克风</translation>
    </message>
    <message>
        <source>Turn MIC On</source>
        <translation>开启麦克风</translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>开启声音</translation>
    </message>
</context>
<context>
    <name>ViewConfigDlg</name>
    <message>
        <source>View Info</source>
        <translation>视图信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Sequence Resource</source>
        <translation>轮巡资源</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation>请选择窗口。</translation>
    </message>
    <message>
        <source>Please enter the view name.</source>
        <translation>请输入视图名称。</translation>
    </message>
</context>
<context>
    <name>ViewConfigModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>ViewConfigPane</name>
    <message>
        <source>Sequence: %1</source>
        <translation>轮巡：%1</translation>
    </message>
    <message>
        <source>Live: %1</source>
        <translation>预览：%1</translation>
    </message>
</context>
<context>
    <name>ViewCustomLayWidget</name>
    <message>
        <source>Please select windows that are not combined.</source>
        <translation>请选择未合并的窗口。</translation>
    </message>
</context>
<context>
    <name>ViewCustomLayoutdlg</name>
    <message>
        <source>Custom Layout</source>
        <translation>自定义布局</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>1 to 8</source>
        <translation>1～8</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Note: Drag your mouse to select.</source>
        <translation>提示：拖动鼠标进行选择。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Deleting the item(s) may affect existing services. Continue?</source>
        <translation>删除后可能影响现有业务，是否继续？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ViewLayout</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
</context>
<context>
    <name>ViewPanel</name>
    <message>
        <source>Default View</source>
        <translation>默认视图</translation>
    </message>
    <message>
        <source>Custom View</source>
        <translation>自定义视图</translation>
    </message>
    <message>
        <source>1-Split</source>
        <translation>1分屏</translation>
    </message>
    <message>
        <source>4-Split</source>
        <translation>4分屏</translation>
    </message>
    <message>
        <source>9-Split</source>
        <translation>9分屏</translation>
    </message>
    <message>
        <source>16-Split</source>
        <translation>16分屏</translation>
    </message>
    <message>
        <source>25-Split</source>
        <translation>25分屏</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Add View</source>
        <translation>添加视图</translation>
    </message>
    <message>
        <source>Sequence Display</source>
        <translation>轮巡显示</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Cannot edit or delete a default view.</source>
        <translation>默认视图不能编辑或删除。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Edit View Name</source>
        <translation>编辑视图名称</translation>
    </message>
    <message>
        <source>View modified successfully.</source>
        <translation>视图修改成功。</translation>
    </message>
    <message>
        <source>The views could not be read.</source>
        <translation>无法读取视图。</translation>
    </message>
</context>
<context>
    <name>ViewPlanPanel</name>
    <message>
        <source>Failed to stop view sequence.</source>
        <translation>停止视图轮巡失败。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>View sequence is already started.</source>
        <translation>视图轮巡已启动。</translation>
    </message>
    <message>
        <source>Failed to start view sequence.</source>
        <translation>启动视图轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to pause view sequence.</source>
        <translation>暂停视图轮巡失败。</translation>
    </message>
    <message>
        <source>Failed to resume view sequence.</source>
        <translation>恢复视图轮巡失败。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>No more view sequence plans allowed.</source>
        <translation>视图轮巡计划数量已达上限。</translation>
    </message>
    <message>
        <source>Please select one item.</source>
        <translation>请选择一项。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>ViewSaveDlg</name>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save (%1)</source>
        <translation>保存（%1）</translation>
    </message>
    <message>
        <source>The name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
</context>
<context>
    <name>VisitorRecordExportThread</name>
    <message>
        <source>Visitor&apos;s Name</source>
        <translation>访客姓名</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Person to Visit</source>
        <translation>被访人</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
</context>
<context>
    <name>VoiceState</name>
    <message>
        <source>No audio device</source>
        <translation>无音频设备</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>无麦克风</translation>
    </message>
    <message>
        <source>No speaker</source>
        <translation>无扬声器</translation>
    </message>
</context>
<context>
    <name>WallAddWallBtn</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Deleting the video wall may affect existing services. Continue?</source>
        <translation>删除电视墙可能会影响现有业务，是否继续？</translation>
    </message>
</context>
<context>
    <name>WallAudioInfo</name>
    <message>
        <source>Audio Management</source>
        <translation>音频管理</translation>
    </message>
    <message>
        <source>Audio Channel</source>
        <translation>音频通道</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>不输出</translation>
    </message>
</context>
<context>
    <name>WallAudioVolume</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>开启声音</translation>
    </message>
</context>
<context>
    <name>WallCfgPane</name>
    <message>
        <source>Not Bound</source>
        <translation>未绑定</translation>
    </message>
    <message>
        <source>Channel Offline</source>
        <translation>通道离线</translation>
    </message>
    <message>
        <source>This channel has been bound to a screen.</source>
        <translation>该通道已绑定到屏幕。</translation>
    </message>
</context>
<context>
    <name>WallChnPanel</name>
    <message>
        <source>Group Management</source>
        <translation>分组管理</translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation>上屏播放</translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation>上墙播放</translation>
    </message>
</context>
<context>
    <name>WallConfigDlg</name>
    <message>
        <source>Video Wall  Info</source>
        <translation>电视墙信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>规格</translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Auto-Bind Output Channel</source>
        <translation>自动绑定输出通道</translation>
    </message>
    <message>
        <source>Output Channel</source>
        <translation>输出通道</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Video Wall %1</source>
        <translation>电视墙%1</translation>
    </message>
    <message>
        <source>Please select resolution.</source>
        <translation>请选择分辨率。</translation>
    </message>
    <message>
        <source>Please enter the video wall name.</source>
        <translation>请输入电视墙名称。</translation>
    </message>
    <message>
        <source>Please bind decoding channel(s).</source>
        <translation>请绑定解码通道。</translation>
    </message>
</context>
<context>
    <name>WallContral</name>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Turn On/Off Screen Automatically</source>
        <translation>定时开关屏</translation>
    </message>
    <message>
        <source>Turn On At</source>
        <translation>开屏时间</translation>
    </message>
    <message>
        <source>Turn Off At</source>
        <translation>关屏时间</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Turn On Screen</source>
        <translation>开屏</translation>
    </message>
    <message>
        <source>Turn Off Screen</source>
        <translation>关屏</translation>
    </message>
    <message>
        <source>min(s)</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>A timer has been set.</source>
        <translation>已设置定时。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Turn Off In</source>
        <translation>延时关屏</translation>
    </message>
    <message>
        <source>The turn on/off times must be different.</source>
        <translation>开屏时间与关屏时间不能相同。</translation>
    </message>
    <message>
        <source>Operation succeeded.</source>
        <translation>操作成功。</translation>
    </message>
    <message>
        <source>Please set a timer to turn off the screen.</source>
        <translation>请设置延时关屏时间。</translation>
    </message>
</context>
<context>
    <name>WallCtrlLed</name>
    <message>
        <source>Virtual LED</source>
        <translation>虚拟LED</translation>
    </message>
    <message>
        <source>Add Virtual LED</source>
        <translation>添加虚拟LED</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>WallCtrlPanel</name>
    <message>
        <source>Open Window by Coordinates</source>
        <translation>按坐标开窗</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Save Scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>Start All Decoding</source>
        <translation>全部开始解码</translation>
    </message>
    <message>
        <source>Stop All Decoding</source>
        <translation>全部停止解码</translation>
    </message>
    <message>
        <source>Lock All Windows</source>
        <translation>锁定所有窗口</translation>
    </message>
    <message>
        <source>Unlock All Windows</source>
        <translation>解锁所有窗口</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>开窗</translation>
    </message>
    <message>
        <source>Splice Screens</source>
        <translation>屏幕拼接</translation>
    </message>
    <message>
        <source>Renumber Windows</source>
        <translation>窗口重新编号</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Virtual LED</source>
        <translation>虚拟LED</translation>
    </message>
    <message>
        <source>Delete All LEDs</source>
        <translation>删除所有LED</translation>
    </message>
    <message>
        <source>Window opening is not allowed on areas that are not bound to any decoding channel.</source>
        <translation>未绑定解码通道的区域不允许开窗。</translation>
    </message>
    <message>
        <source>Enable All LEDs</source>
        <translation>启用所有LED</translation>
    </message>
    <message>
        <source>Disable All LEDs</source>
        <translation>禁用所有LED</translation>
    </message>
    <message>
        <source>Audio Management</source>
        <translation>音频管理</translation>
    </message>
</context>
<context>
    <name>WallCtrlScenePlan</name>
    <message>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>Current Plan:</source>
        <translation>当前计划：</translation>
    </message>
    <message>
        <source>Sequence By:</source>
        <translation>轮巡方式：</translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation>当前场景：</translation>
    </message>
    <message>
        <source>24H Plan</source>
        <translation>24小时计划</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>WallCtrlWindow</name>
    <message>
        <source>More Layout</source>
        <translation>更多布局</translation>
    </message>
    <message>
        <source>Start Decoding</source>
        <translation>开始解码</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>停止解码</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>WallCustomMenu</name>
    <message>
        <source>Add DC Video Wall</source>
        <translation>添加DC电视墙</translation>
    </message>
    <message>
        <source>Add JN Video Wall</source>
        <translation>添加JN电视墙</translation>
    </message>
    <message>
        <source>Add Decoding Card Video Wall</source>
        <translation>添加解码卡电视墙</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>WallForm</name>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Screen Control</source>
        <translation>大屏控制</translation>
    </message>
</context>
<context>
    <name>WallInfo</name>
    <message>
        <source>Video Wall Info</source>
        <translation>电视墙信息</translation>
    </message>
    <message>
        <source>Small Pixel Pitch LED</source>
        <translation>小间距LED</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>LED Width(px)</source>
        <translation>LED宽度(像素)</translation>
    </message>
    <message>
        <source>LED Height(px)</source>
        <translation>LED高度(像素)</translation>
    </message>
    <message>
        <source>Special LED Width(px)</source>
        <translation>特殊LED宽度(像素)</translation>
    </message>
    <message>
        <source>Special LED Height(px)</source>
        <translation>特殊LED高度(像素)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The row or column cannot be empty.</source>
        <translation>行或列不能为空。</translation>
    </message>
    <message>
        <source>Special LED width and height cannot be empty.</source>
        <translation>特殊LED宽度和高度不能为空。</translation>
    </message>
    <message>
        <source>Please enter an even number.</source>
        <translation>请输入偶数。</translation>
    </message>
</context>
<context>
    <name>WallLayout</name>
    <message>
        <source>Unbind All</source>
        <translation>全部解绑</translation>
    </message>
    <message>
        <source>Bind All</source>
        <translation>全部绑定</translation>
    </message>
    <message>
        <source>Splice</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Unsplice</source>
        <translation>取消拼接</translation>
    </message>
</context>
<context>
    <name>WallLedInfo</name>
    <message>
        <source>LED Configuration</source>
        <translation>LED配置</translation>
    </message>
    <message>
        <source>X Coordinate(px)</source>
        <translation>X坐标(像素)</translation>
    </message>
    <message>
        <source>Y Coordinate(px)</source>
        <translation>Y坐标(像素)</translation>
    </message>
    <message>
        <source>Width(px)</source>
        <translation>宽度(像素)</translation>
    </message>
    <message>
        <source>Height(px)</source>
        <translation>高度(像素)</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Font Spacing</source>
        <translation>字间距</translation>
    </message>
    <message>
        <source>Font Alignment</source>
        <translation>对齐方式</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Scrolling Speed</source>
        <translation>滚动速度</translation>
    </message>
    <message>
        <source>Scrolling Mode</source>
        <translation>滚动模式</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>居中对齐</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>From Left to Right</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>From Right to Left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>From Top to Bottom</source>
        <translation>从上到下</translation>
    </message>
    <message>
        <source>From Bottom to Top</source>
        <translation>从下到上</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Please enter an even number in the range of %1-%2</source>
        <translation>请输入%1-%2范围内的偶数</translation>
    </message>
    <message>
        <source>At least 1 character. Up to %1 characters and %2 lines.</source>
        <translation>至少1个字符，最多%1个字符、%2行。</translation>
    </message>
    <message>
        <source>No more Scrolling LEDs allowed.</source>
        <translation>滚动LED数量已达上限。</translation>
    </message>
    <message>
        <source>No more static LEDs allowed.</source>
        <translation>静止LED数量已达上限。</translation>
    </message>
    <message>
        <source>Please complete the settings.</source>
        <translation>请完善设置。</translation>
    </message>
    <message>
        <source>The content cannot be empty.</source>
        <translation>内容不能为空。</translation>
    </message>
    <message>
        <source>Width/height exceeds the range.</source>
        <translation>宽度/高度超出范围。</translation>
    </message>
</context>
<context>
    <name>WallOperateForm</name>
    <message>
        <source>No more video walls allowed.</source>
        <translation>电视墙数量已达上限。</translation>
    </message>
    <message>
        <source>No more decoding card video walls allowed.</source>
        <translation>解码卡电视墙数量已达上限。</translation>
    </message>
    <message>
        <source>When the video wall is modified, all current settings of the video wall will be lost. Click OK to continue, or click Cancel to return.</source>
        <translation>修改电视墙后，该电视墙当前的所有设置将丢失。点击确定继续，点击取消返回。</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Add JN Video Wall</source>
        <translation>添加JN电视墙</translation>
    </message>
    <message>
        <source>Add Decoding Card Video Wall</source>
        <translation>添加解码卡电视墙</translation>
    </message>
    <message>
        <source>Please select a window.</source>
        <translation>请选择窗口。</translation>
    </message>
    <message>
        <source>Please open window(s) first.</source>
        <translation>请先开窗。</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>The video walls could not be read.</source>
        <translation>无法读取电视墙。</translation>
    </message>
</context>
<context>
    <name>WallPane</name>
    <message>
        <source>Set Alarming Window</source>
        <translation>设为报警窗口</translation>
    </message>
    <message>
        <source>Cancel Alarming Window</source>
        <translation>取消报警窗口</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Resume Previous Video</source>
        <translation>恢复之前视频</translation>
    </message>
    <message>
        <source>Window Info</source>
        <translation>窗口信息</translation>
    </message>
    <message>
        <source>Turn Audio Off</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Turn Audio On</source>
        <translation>开启声音</translation>
    </message>
</context>
<context>
    <name>WallPaneLedStatus</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>WallPatrolProgress</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>WallQueryRecord</name>
    <message>
        <source>Search Recording</source>
        <translation>录像查询</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Playback Start Time</source>
        <translation>回放开始时间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No recording for the specified time.</source>
        <translation>指定时间内没有录像。</translation>
    </message>
</context>
<context>
    <name>WallScene</name>
    <message>
        <source>Window opening is not allowed on areas that are not bound to any decoding channel.</source>
        <translation>未绑定解码通道的区域不允许开窗。</translation>
    </message>
    <message>
        <source>No more windows allowed.</source>
        <translation>窗口数量已达上限。</translation>
    </message>
    <message>
        <source>Not Bound</source>
        <translation>未绑定</translation>
    </message>
    <message>
        <source>Channel Offline</source>
        <translation>通道离线</translation>
    </message>
    <message>
        <source>Right-click and drag to create virtual LED</source>
        <translation>按住右键拖动创建虚拟LED</translation>
    </message>
    <message>
        <source>Right-click and drag to open a window</source>
        <translation>按住右键拖动开窗</translation>
    </message>
    <message>
        <source>Window opening is not supported.</source>
        <translation>不支持开窗。</translation>
    </message>
    <message>
        <source>Overlapping windows is not supported.</source>
        <translation>不支持窗口叠加。</translation>
    </message>
    <message>
        <source>Another operation on this wall is in progress. Try again when it ends.</source>
        <translation>该电视墙正在执行其他操作，请在其结束后重试。</translation>
    </message>
    <message>
        <source>The number of windows exceeds the upper limit.</source>
        <translation>窗口数量超过上限。</translation>
    </message>
    <message>
        <source>Cannot create LED on areas not bound to a decoding channel.</source>
        <translation>未绑定解码通道的区域不能创建LED。</translation>
    </message>
    <message>
        <source>Cannot overlap LEDs.</source>
        <translation>LED不能重叠。</translation>
    </message>
    <message>
        <source>No more LEDs allowed.</source>
        <translation>LED数量已达上限。</translation>
    </message>
    <message>
        <source>The audio channel has been configured in %1, overwrite the configuration ?</source>
        <translation>该音频通道已在%1中配置，是否覆盖该配置？</translation>
    </message>
    <message>
        <source>Audio output failed on %1 of %2 panes: %3</source>
        <translation>%2个窗格中有%1个音频输出失败：%3</translation>
    </message>
    <message>
        <source>The wall&apos;s scene could not be read.</source>
        <translation>无法读取电视墙的场景。</translation>
    </message>
    <message>
        <source>The wall could not be read.</source>
        <translation>无法读取该电视墙。</translation>
    </message>
    <message>
        <source>Video Wall Windows</source>
        <translation>电视墙窗口</translation>
    </message>
</context>
<context>
    <name>WallSceneEdit</name>
    <message>
        <source>Scene Info</source>
        <translation>场景信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The scene name cannot be empty.</source>
        <translation>场景名称不能为空。</translation>
    </message>
</context>
<context>
    <name>WallScenePanel</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Please select a scene.</source>
        <translation>请选择场景。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>WallScreen</name>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>WallScreenInfo</name>
    <message>
        <source>Window Configuration</source>
        <translation>窗口配置</translation>
    </message>
    <message>
        <source>X Coordinate(px)</source>
        <translation>X坐标(像素)</translation>
    </message>
    <message>
        <source>Y Coordinate(px)</source>
        <translation>Y坐标(像素)</translation>
    </message>
    <message>
        <source>Width(px)</source>
        <translation>宽度(像素)</translation>
    </message>
    <message>
        <source>Height(px)</source>
        <translation>高度(像素)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please complete the settings.</source>
        <translation>请完善设置。</translation>
    </message>
    <message>
        <source>Width/height exceeds the range.</source>
        <translation>宽度/高度超出范围。</translation>
    </message>
</context>
<context>
    <name>WallSelect</name>
    <message>
        <source>Play To Video Wall</source>
        <translation>播放到电视墙</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Play on Screen</source>
        <translation>上屏播放</translation>
    </message>
    <message>
        <source>Play on Wall</source>
        <translation>上墙播放</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please select a window that is bound to a decoding channel.</source>
        <translation>请选择已绑定解码通道的窗口。</translation>
    </message>
</context>
<context>
    <name>WallSelectDlg</name>
    <message>
        <source>Select Video Wall</source>
        <translation>选择电视墙</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select a window that is bound to a decoding channel.</source>
        <translation>请选择已绑定解码通道的窗口。</translation>
    </message>
</context>
<context>
    <name>WallSplitDlg</name>
    <message>
        <source>Splice Screens</source>
        <translation>屏幕拼接</translation>
    </message>
    <message>
        <source>Note: Press Ctrl or drag your mouse to select.</source>
        <translation>提示：按住Ctrl键或拖动鼠标进行选择。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WallVideoWall</name>
    <message>
        <source>Save Scene</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>This scene name is already in use. Overwrite the scene?</source>
        <translation>该场景名称已被使用，是否覆盖该场景？</translation>
    </message>
    <message>
        <source>No more scenes allowed.</source>
        <translation>场景数已达上限。</translation>
    </message>
</context>
<context>
    <name>WallWnd</name>
    <message>
        <source>Please select one screen.</source>
        <translation>请选择一个屏幕。</translation>
    </message>
    <message>
        <source>Please select more than one screen to splice.</source>
        <translation>请选择多个屏幕进行拼接。</translation>
    </message>
    <message>
        <source>Please select screen which is not spliced.</source>
        <translation>请选择未拼接的屏幕。</translation>
    </message>
    <message>
        <source>Please select screens bound to channels of same DC.</source>
        <translation>请选择绑定到同一解码器通道的屏幕。</translation>
    </message>
    <message>
        <source>Please select matrix of screen to splice.</source>
        <translation>请选择矩形区域的屏幕进行拼接。</translation>
    </message>
</context>
<context>
    <name>WallWndInfo</name>
    <message>
        <source>Window Info</source>
        <translation>窗口信息</translation>
    </message>
    <message>
        <source>Window ID</source>
        <translation>窗口ID</translation>
    </message>
    <message>
        <source>Split ID</source>
        <translation>分屏ID</translation>
    </message>
    <message>
        <source>Task ID</source>
        <translation>任务ID</translation>
    </message>
    <message>
        <source>Stream Status</source>
        <translation>码流状态</translation>
    </message>
    <message>
        <source>Stream Source</source>
        <translation>码流来源</translation>
    </message>
    <message>
        <source>Transmission Protocol</source>
        <translation>传输协议</translation>
    </message>
    <message>
        <source>Source Port</source>
        <translation>源端口</translation>
    </message>
    <message>
        <source>Destination Port</source>
        <translation>目的端口</translation>
    </message>
    <message>
        <source>Encoding Device</source>
        <translation>编码设备</translation>
    </message>
    <message>
        <source>Decoding Device</source>
        <translation>解码设备</translation>
    </message>
    <message>
        <source>Encoding Channel</source>
        <translation>编码通道</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>Camera Packet Loss Rate</source>
        <translation>相机丢包率</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>No Stream</source>
        <translation>无码流</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>已建立</translation>
    </message>
    <message>
        <source>Establishing</source>
        <translation>建立中</translation>
    </message>
    <message>
        <source>Reestablishing</source>
        <translation>重新建立中</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Insufficient decoding capacity</source>
        <translation>解码能力不足</translation>
    </message>
</context>
<context>
    <name>WidgetTitle</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>Next part of the window: %1</source>
        <translation>窗口的下一区域：%1</translation>
    </message>
    <message>
        <source>Previous part of the window: %1</source>
        <translation>窗口的上一区域：%1</translation>
    </message>
    <message>
        <source>Next tab: %1</source>
        <translation>下一个标签页：%1</translation>
    </message>
    <message>
        <source>Previous tab: %1</source>
        <translation>上一个标签页：%1</translation>
    </message>
    <message>
        <source>Close tab: %1</source>
        <translation>关闭标签页：%1</translation>
    </message>
</context>
<context>
    <name>sysConfig_Maintenance</name>
    <message>
        <source>Import Configuration</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Export Configuration</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Configuration files imported successfully. The new configuration will take effect after your next login.</source>
        <translation>配置文件导入成功，新配置将在下次登录后生效。</translation>
    </message>
    <message>
        <source>Failed to import configuration files.</source>
        <translation>配置文件导入失败。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Configuration files exported successfully.</source>
        <translation>配置文件导出成功。</translation>
    </message>
    <message>
        <source>Failed to export configuration files.</source>
        <translation>配置文件导出失败。</translation>
    </message>
    <message>
        <source>These values were not imported and keep their current settings:</source>
        <translation>以下配置值未导入，保留当前设置：</translation>
    </message>
</context>
<context>
    <name>video_playmanualstatus</name>
    <message>
        <source>Central Recording</source>
        <translation>中心录像</translation>
    </message>
</context>
<context>
    <name>PatrolForm</name>
    <message>
        <source>The sequences could not be read.</source>
        <translation>无法读取轮巡资源。</translation>
    </message>
</context>
<context>
    <name>ViewConfigForm</name>
    <message>
        <source>The views could not be read.</source>
        <translation>无法读取视图。</translation>
    </message>
</context>
<context>
    <name>WallConfigForm</name>
    <message>
        <source>The video walls could not be read.</source>
        <translation>无法读取电视墙。</translation>
    </message>
</context>
<context>
    <name>AlarmTaskPanel</name>
    <message>
        <source>The video wall tasks could not be read.</source>
        <translation>无法读取电视墙任务。</translation>
    </message>
</context>
</TS>
